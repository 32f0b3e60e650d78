// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A RichEdit-style page of about `size` bytes for the benchmarks: the header a
// rich-edit control writes, then many paragraphs of code and prose with font, size,
// bold, italic and colour changes, tabs, \'hh escapes and a few \uN characters.
// Deterministic: the same size gives the same bytes.
class RichEditPage
{
public:
    static QByteArray generate(int size);
};
