// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Conversions of stored setting text, with the program's rules: text that
// cannot be converted raises a RuntimeError (13, "Type mismatch"; 6,
// "Overflow") where the value is used.
namespace ValueConversion {

// "True"/"False" in any case, or a number (0 is false, anything else true).
bool toBoolean(const QString &text);
QString fromBoolean(bool value);

// A number rounded to a whole 16-bit value (halves to the even neighbour).
qint16 toInteger16(const QString &text);

// Dates are stored as ISO 8601 ("2026-12-12"), which reads back the same in
// every locale. Older text in the locale's short format or as "mm/dd/yyyy" is
// still read; a two-digit year is taken as 19xx or 20xx, whichever is nearer
// to today.
QString fromDate(const QDate &date);
std::optional<QDate> toDate(const QString &text, const QDate &today);

} // namespace ValueConversion
