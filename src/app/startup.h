// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's entry: answers --help, --version and --insert without
// starting a second copy, otherwise refuses a second running copy, sets up
// the real seams and runs the program. Returns the process's exit code.
namespace Startup {
int main(int argc, char *argv[]);
}
