// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a second start and the running program say to each other over the
// local socket in the user's runtime folder. One request per connection, one
// line each way:
//   "insert WHAT\n" (kodalin --insert)  ->  "ok\n" or "failed REASON\n"
//   "show\n" (a second copy, refused)   ->  "ok\n"
//   "pick\n" (kodalin --pick)           ->  "ok\n" once the picker is open
// Plain C++ without Qt: the quick client of `kodalin --insert` uses it
// before any of the program's libraries is loaded.
namespace InsertProtocol {

constexpr const char *socketName = "kodalin.socket";
constexpr const char *insertRequest = "insert "; // followed by what, then '\n'
constexpr const char *showRequest = "show\n";
constexpr const char *pickRequest = "pick\n";
constexpr const char *okAnswer = "ok";
constexpr const char *failedAnswer = "failed "; // followed by the reason

// What --insert takes.
constexpr const char *targets[] = {"1", "2", "3", "4", "5", "6", "template", "code"};

// How long a caller waits for its answer. The answer comes as soon as the
// insertion has ended, which takes at most the activation and paste
// time-outs (2 s + 5 s) for all but huge pages.
constexpr int callerTimeoutMs = 15000;
constexpr int connectTimeoutMs = 3000;

// How a caller's request went.
enum class Exchange { NotRunning, TimedOut, Ended, Answered };

} // namespace InsertProtocol
