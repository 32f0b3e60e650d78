// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

struct sqlite3;

// What the SQL condition of a Criteria calls, added to each connection that
// runs one, so that the scan of a find runs inside SQLite:
//   jet_like(text, pattern)  Jet's LIKE through LikePattern: 1 or 0, Null for a Null text;
//                            each statement compiles its pattern once
//   COLLATE jet_text         text order ignoring case, as QString::compare with
//                            Qt::CaseInsensitive orders it (= and < alike)
class CriteriaFunctions
{
public:
    static constexpr const char *likeFunction = "jet_like";
    static constexpr const char *textCollation = "jet_text";

    // Throws SQLite::Exception when SQLite refuses them.
    static void install(sqlite3 *db);

    // The collation's order of two UTF-8 texts: below, at or above zero.
    static int compareText(const char *a, int aSize, const char *b, int bSize);
};
