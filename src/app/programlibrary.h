// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program itself lives in a library of its own beside the executable
// (libkodalin-program.so: next to it in the build, in ../lib/kodalin when
// installed), so that a quick --insert need not load it and the toolkit.
namespace ProgramLibrary {

constexpr const char *fileName = "libkodalin-program.so";
constexpr const char *entryName = "kodalin_program_main";

// Loads the library and runs the program; returns its exit code (1, with
// a message, when the library cannot be loaded).
int run(int argc, char *argv[]);

} // namespace ProgramLibrary
