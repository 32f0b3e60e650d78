// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// `kodalin --insert WHAT`, bound to a hotkey, is answered before any of the
// program's libraries is loaded: loading them would take longer than the
// insertion itself. Plain POSIX, no Qt.
namespace QuickInsert {

// The exit code when the command line is just such a request and the
// running program has been asked (its answer or its failure reported on
// stderr). Nothing when the program is to start in full: any other command
// line, no runtime folder to find the socket in, or nobody listening there
// (the full program then says so in its own words).
std::optional<int> run(int argc, char *argv[]);

} // namespace QuickInsert
