// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/pastewait.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

namespace PasteWait {

Outcome run(int silenceMs, const std::function<Outcome()> &check, const std::function<quint64()> &progress,
            const std::function<void(std::function<void()>)> &watch)
{
    Outcome outcome = Outcome::Waiting;
    quint64 seen = progress();
    QEventLoop loop;
    QTimer stall; // the longest silence of the target, restarted by every step of a transfer
    stall.setSingleShot(true);
    const auto waiting = [&outcome] { return outcome == Outcome::Waiting || outcome == Outcome::Transferring; };
    const auto evaluate = [&] {
        if (!waiting())
            return;
        outcome = check();
        if (!waiting()) {
            loop.quit();
        } else if (outcome == Outcome::Transferring && progress() != seen) {
            seen = progress();
            stall.start();
        }
    };
    // The clipboard's side sees a request, a step or the loss of the
    // clipboard before the toolkit has answered it; the state is read once
    // it has.
    watch([&] { QMetaObject::invokeMethod(&loop, evaluate, Qt::QueuedConnection); });
    const auto stopWatching = qScopeGuard([&watch] { watch({}); });
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] {
        evaluate(); // a requestor that vanished ends its transfer without an event
        if (waiting()) {
            outcome = Outcome::TimedOut;
            loop.quit();
        }
    });
    stall.start(silenceMs);
    evaluate(); // the fetch may have been answered while the keys were typed
    if (waiting())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return outcome;
}

} // namespace PasteWait
