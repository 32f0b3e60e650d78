// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/insertprotocol.h"

#include <QByteArray>

// The program's entry: answers --help, --version and --insert without
// starting a second copy, otherwise refuses a second running copy, sets up
// the real seams and runs the program. Returns the process's exit code.
namespace Startup {
int main(int argc, char *argv[]);
// Tells the user how a `kodalin --insert` asked by the quick client went
// (it did not succeed), in the user's language; returns the exit code.
int insertAnswered(int argc, char *argv[], InsertProtocol::Exchange result, const QByteArray &answer);
}
