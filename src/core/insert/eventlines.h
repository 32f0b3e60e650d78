// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Event lines: numbered markers put above pages 1 and 2 when the Button Bar
// inserts them.
namespace EventLines {

// Advances the event counter; at its largest value this fails with an
// overflow error (RuntimeError 6) and the counter stays.
qint32 advance(qint32 counter);

// Page 1: the event text immediately followed by the number, then the page.
QString pageOne(const QString &eventText, qint32 counter, const QString &pageText);
// Page 2: two text lines, the event line (text, number, trailer), then the page.
QString pageTwo(const QString &lineOne, const QString &lineTwo, const QString &lineAuto, qint32 counter,
                const QString &trailer, const QString &pageText);

// The counter for a start value typed by the user: start - 1, rounded to a
// whole number (halves to the even neighbour), so the next event line
// carries the start value. Text that is not a number: RuntimeError 13.
qint32 counterForStart(const QString &start);

} // namespace EventLines
