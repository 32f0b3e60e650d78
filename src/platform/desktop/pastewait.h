// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

// The wait after the paste keys until the target has taken the whole text,
// the same on every desktop: driven by what the clipboard's side reports
// (a request, a step of a transfer, the loss of the clipboard), it ends as
// soon as `check` has an outcome, or when the target has been silent for
// `silenceMs` (restarted by every step of a running transfer). Clicks and
// keys wait meanwhile, as they would while a Windows program blocks; the
// clipboard is served.
namespace PasteWait {

enum class Outcome {
    Waiting,      // nobody has fetched the text yet
    Transferring, // the target is fetching it: its steps restart the silence
    Done,
    Broken,       // the target stopped before the end
    TakenOver,    // another program owns the clipboard now
    TimedOut
};

// `progress` moves with every step of a transfer; `watch` sets (and, with
// an empty handler, clears) the handler of the clipboard's activity.
Outcome run(int silenceMs, const std::function<Outcome()> &check, const std::function<quint64()> &progress,
            const std::function<void(std::function<void()>)> &watch);

// The same for a clipboard side with progress() and setActivityHandler().
template <class Clipboard>
Outcome run(Clipboard &clipboard, int silenceMs, const std::function<Outcome()> &check)
{
    return run(
        silenceMs, check, [&clipboard] { return clipboard.progress(); },
        [&clipboard](std::function<void()> handler) { clipboard.setActivityHandler(std::move(handler)); });
}

} // namespace PasteWait
