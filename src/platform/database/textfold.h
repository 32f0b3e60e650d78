// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <string>

// The form in which searches compare text: case folded, accents dropped,
// compatibility forms made plain, so that "Fusée", "FUSEE" and "fusée" are
// one word and "ﬁle" (a ligature) or "ｆｉｌｅ" (full width) is "file".
//
// Per character: a letter with a diacritic loses the diacritic (é → e,
// ş → s, İ → i), compatibility characters are decomposed (ﬁ → fi, ① → 1,
// a no-break space → a space), ß → ss, æ → ae, œ → oe, ø → o, đ → d,
// ł → l, ı → i, ħ → h, and then case is folded (Ω → ω, ς → σ). Marks of other
// scripts (Indic vowel signs, Hebrew points ...) are kept: they are letters'
// parts there, not accents. The rules work on each character alone, so
// fold(a + b) == fold(a) + fold(b), and fold(fold(x)) == fold(x).
//
// The search index holds folded text: a change to these rules must raise
// `version`, which makes every index be built anew.
class TextFold
{
public:
    static constexpr int version = 1;

    static QString fold(QStringView text);
    // The same, and for every UTF-16 unit of the result the index of the
    // unit of `text` it came from (a character folded to several keeps
    // pointing at its one source).
    static QString fold(QStringView text, QList<qsizetype> *origins);

    // UTF-8 in and out, for SQLite's functions: ASCII text, the bulk of
    // code, is folded byte by byte. Appends to `out`.
    static void foldUtf8(const char *text, qsizetype size, std::string &out);
};
