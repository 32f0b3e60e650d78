// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/insert/insertionengine.h"

#include "core/logging.h"
#include "core/state/appstate.h"
#include "core/state/errorreporter.h"
#include "core/insert/inserttarget.h"
#include "platform/desktop/desktop.h"
#include "platform/prompts.h"
#include "platform/runtimeerror.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>

namespace {
QString errorTitle()
{
    return QCoreApplication::translate("InsertionEngine", "Auto Insertion Error");
}
}

InsertionEngine::InsertionEngine(Desktop &desktop, Prompts &prompts, const AppState &state,
                                 const ErrorReporter &errors, const InsertTarget &target)
    : m_desktop(desktop)
    , m_prompts(prompts)
    , m_state(state)
    , m_errors(errors)
    , m_target(target)
{
}

QString InsertionEngine::barMessage()
{
    return QStringList{tr("Unable to use AutoInsert with this program or version"), QString(),
                       tr("Please make sure the Program to receive the Insert is Open."),
                       tr("If it is open, check your settings in the Setup Section."),
                       tr("If all settings are correct, then a compatability problem exists."),
                       tr("Try using copy and paste to move the code to your program.")}
        .join(crlf);
}

QString InsertionEngine::mainWindowMessage()
{
    return tr("Unable to use AutoInsert with this program or version") + crlf
           + tr("Try using copy and paste to move the code to your program.");
}

bool InsertionEngine::autoInsertText(const QString &text, ReportStyle style)
{
    return autoInsertText(text, style, m_target);
}

bool InsertionEngine::autoInsertText(const QString &text, ReportStyle style, const InsertTarget &target)
{
    // A click that arrives while an insertion waits for its target is
    // refused; the running insertion goes on undisturbed.
    if (m_desktop.isBusy()) {
        m_lastFailure = tr("another insertion is under way.");
        qCDebug(lcInsert, "refused: %s", qPrintable(m_lastFailure));
        return false;
    }
    m_lastFailure.clear();
    // Taken now: a request that arrives while this insertion waits brings a
    // listener of its own.
    const OutcomeListener listener = std::exchange(m_nextListener, {});
    sayOnceWhyUnavailable();
    qCDebug(lcInsert, "inserting %lld characters into \"%s\"", qint64(text.size()),
            qPrintable(target.useLastActive ? InsertTarget::lastActiveName() : target.caption()));
    try {
        m_desktop.clearClipboard();
        m_desktop.setClipboardText(text);
        const QString keys = activateTarget(target);
        m_desktop.sendKeys(keys, true);
        m_desktop.clearClipboard();
    } catch (const RuntimeError &error) {
        m_lastFailure = failureOf(error, target);
        qCDebug(lcInsert, "failed (error %d): %s", error.number(), qPrintable(m_lastFailure));
        if (listener)
            listener(m_lastFailure);
        report(error, style, target);
        return false;
    }
    qCDebug(lcInsert, "inserted");
    if (listener)
        listener(QString());
    return true;
}

void InsertionEngine::sayOnceWhyUnavailable()
{
    if (m_unavailableSaid)
        return;
    const Desktop::Availability availability = m_desktop.insertionAvailability();
    if (availability.available)
        return;
    m_unavailableSaid = true;
    m_prompts.inform(Prompts::Icon::Information, programTitle, availability.reason);
}

QString InsertionEngine::activateTarget(const InsertTarget &target)
{
    if (!target.useLastActive) {
        m_desktop.appActivate(target.caption());
        return target.pasteKeys();
    }
    const WindowId window = m_desktop.lastActiveWindow();
    if (!window) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           tr("No other program's window has been active since Kodalin started."),
                           QStringLiteral("AppActivate"));
    }
    const QString caption = m_desktop.windowCaption(window);
    const QString keys = target.pasteKeysFor(caption);
    qCDebug(lcInsert, "the last active window is \"%s\"; it pastes on \"%s\"", qPrintable(caption), qPrintable(keys));
    m_desktop.activateWindow(window);
    return keys;
}

QString InsertionEngine::failureOf(const RuntimeError &error, const InsertTarget &target) const
{
    if (error.number() != ErrorNumber::InvalidCall)
        return error.description();
    if (target.useLastActive)
        return tr("no window of another program was active before Kodalin's, or it has been closed.");
    return tr("no window's caption matches \"%1\".").arg(target.caption());
}

QString InsertionEngine::notFoundMessage(ReportStyle style, const QString &failure)
{
    // The usual words first, then what was looked for and where to change it.
    const QString general = style == ReportStyle::Bar ? barMessage() : mainWindowMessage();
    QString detail = failure;
    if (!detail.isEmpty())
        detail[0] = detail[0].toUpper();
    return general + crlf + crlf + detail + crlf
           + tr("The target is chosen on the Set-Up page, under \"Auto Insert Options\".");
}

void InsertionEngine::report(const RuntimeError &error, ReportStyle style, const InsertTarget &target)
{
    if (error.number() == ErrorNumber::InvalidCall) {
        // No window has the caption: the text stays on the clipboard for a
        // paste by hand.
        m_prompts.inform(Prompts::Icon::Information, errorTitle(), notFoundMessage(style, failureOf(error, target)));
        return;
    }
    if (error.number() == DesktopError::PasteTimeout || error.number() == DesktopError::ActivationFailed
        || error.number() == DesktopError::KeystrokesFailed) {
        // The target was there but did not take the text: say what happened
        // whatever the error display switch says, or the user would think it
        // arrived.
        m_prompts.inform(Prompts::Icon::Information, errorTitle(), error.description());
        return;
    }
    if (style == ReportStyle::MainWindow)
        m_errors.report(error);
}
