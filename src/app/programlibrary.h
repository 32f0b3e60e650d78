// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace QuickInsert {
struct Result;
}

// The program itself lives in a library of its own (libkodalin-program.so:
// next to the executable in the build, in ../libexec/kodalin when installed,
// where only the executable looks for it), so that a quick --insert need not
// load it and the toolkit.
namespace ProgramLibrary {

constexpr const char *fileName = "libkodalin-program.so";
constexpr const char *programEntry = "kodalin_program_main";
constexpr const char *insertAnsweredEntry = "kodalin_insert_answered";

// Loads the library and runs the program; returns its exit code (1, with
// a message, when the library cannot be loaded).
int run(int argc, char *argv[]);
// Loads the library to tell the user, in the user's language, how a quick
// --insert that did not succeed went; returns the exit code.
int reportInsert(int argc, char *argv[], const QuickInsert::Result &result);

} // namespace ProgramLibrary
