#include "core/insert/insertionengine.h"

#include "core/logging.h"
#include "core/state/appstate.h"
#include "core/state/errorreporter.h"
#include "core/insert/inserttarget.h"
#include "platform/desktop/desktop.h"
#include "platform/prompts.h"
#include "platform/runtimeerror.h"

#include <QStringList>

#include <utility>

namespace {
const QString errorTitle = QStringLiteral("Auto Insertion Error");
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
    return QStringList{QStringLiteral("Unable to use AutoInsert with this program or version"), QString(),
                       QStringLiteral("Please make sure the Program to receive the Insert is Open."),
                       QStringLiteral("If it is open, check your settings in the Setup Section."),
                       QStringLiteral("If all settings are correct, then a compatability problem exists."),
                       QStringLiteral("Try using copy and paste to move the code to your program.")}
        .join(crlf);
}

QString InsertionEngine::mainWindowMessage()
{
    return QStringLiteral("Unable to use AutoInsert with this program or version") + crlf
           + QStringLiteral("Try using copy and paste to move the code to your program.");
}

bool InsertionEngine::autoInsertText(const QString &text, ReportStyle style)
{
    // A click that arrives while an insertion waits for its target is
    // refused; the running insertion goes on undisturbed.
    if (m_desktop.isBusy()) {
        m_lastFailure = QStringLiteral("another insertion is under way.");
        qCDebug(lcInsert, "refused: %s", qPrintable(m_lastFailure));
        return false;
    }
    m_lastFailure.clear();
    // Taken now: a request that arrives while this insertion waits brings a
    // listener of its own.
    const OutcomeListener listener = std::exchange(m_nextListener, {});
    sayOnceWhyUnavailable();
    qCDebug(lcInsert, "inserting %lld characters into \"%s\" with the keys \"%s\"", qint64(text.size()),
            qPrintable(m_target.caption()), qPrintable(m_target.pasteKeys()));
    try {
        m_desktop.clearClipboard();
        m_desktop.setClipboardText(text);
        m_desktop.appActivate(m_target.caption());
        m_desktop.sendKeys(m_target.pasteKeys(), true);
        m_desktop.clearClipboard();
    } catch (const RuntimeError &error) {
        m_lastFailure = failureOf(error, m_target.caption());
        qCDebug(lcInsert, "failed (error %d): %s", error.number(), qPrintable(m_lastFailure));
        if (listener)
            listener(m_lastFailure);
        report(error, style);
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

QString InsertionEngine::failureOf(const RuntimeError &error, const QString &caption)
{
    return error.number() == ErrorNumber::InvalidCall ? QStringLiteral("no window's caption matches \"%1\".").arg(caption)
                                                      : error.description();
}

void InsertionEngine::report(const RuntimeError &error, ReportStyle style)
{
    if (error.number() == ErrorNumber::InvalidCall) {
        // No window has the caption: the text stays on the clipboard for a
        // paste by hand.
        m_prompts.inform(Prompts::Icon::Information, errorTitle,
                         style == ReportStyle::Bar ? barMessage() : mainWindowMessage());
        return;
    }
    if (error.number() == DesktopError::PasteTimeout || error.number() == DesktopError::ActivationFailed
        || error.number() == DesktopError::KeystrokesFailed) {
        // The target was there but did not take the text: say what happened
        // whatever the error display switch says, or the user would think it
        // arrived.
        m_prompts.inform(Prompts::Icon::Information, errorTitle, error.description());
        return;
    }
    if (style == ReportStyle::MainWindow)
        m_errors.report(error);
}
