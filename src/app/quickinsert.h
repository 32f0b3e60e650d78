// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/insertprotocol.h"

#include <optional>
#include <string>

// `kodalin --insert WHAT`, bound to a hotkey, is asked of the running
// program before any of the program's libraries is loaded: loading them
// would take longer than the insertion itself. Plain POSIX, no Qt.
namespace QuickInsert {

struct Result
{
    InsertProtocol::Exchange exchange;
    std::string answer; // the answer line, for Exchange::Answered
    bool ok() const;    // answered "ok": nothing to tell the user
};

// How the request went when the command line is just such a request and a
// running program took it. Nothing when the program is to start in full:
// any other command line, no runtime folder to find the socket in, or
// nobody listening there (the full program then says so itself).
std::optional<Result> run(int argc, char *argv[]);

} // namespace QuickInsert
