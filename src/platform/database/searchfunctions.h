// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct sqlite3;

// What the snippet search and its index call inside SQLite, added to each
// connection of the program (never used in the file's schema, so other
// programs can open and change the file without them):
//   kodalin_fold(text, ...)              the texts folded (TextFold), joined
//                                        by line breaks, Null as empty: what
//                                        the index holds for a record
//   kodalin_contains(needle, text, ...)  1 when one of the texts, folded,
//                                        contains the needle (folded already),
//                                        else 0
class SearchFunctions
{
public:
    static constexpr const char *foldFunction = "kodalin_fold";
    static constexpr const char *containsFunction = "kodalin_contains";

    // Throws SQLite::Exception when SQLite refuses them.
    static void install(sqlite3 *db);
};
