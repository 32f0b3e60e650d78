// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

struct AppState;
struct InsertTarget;
class Desktop;
class ErrorReporter;
class Prompts;

// Inserts text into the target program from outside: clipboard, activation
// of the target's window by its caption, the target's paste keystrokes, and
// the clipboard cleared once the target has taken the text.
class InsertionEngine
{
    Q_DECLARE_TR_FUNCTIONS(InsertionEngine)

public:
    // How failures are reported: the Button Bar's way (also the event lines,
    // the template and "Insert Code") or the main window's menus' way.
    enum class ReportStyle { Bar, MainWindow };
    // Told how an insertion ended: empty on success, else why not.
    using OutcomeListener = std::function<void(const QString &failure)>;

    InsertionEngine(Desktop &desktop, Prompts &prompts, const AppState &state, const ErrorReporter &errors,
                    const InsertTarget &target);

    // Returns true when the target took the text. Failures are reported
    // here; nothing is thrown.
    bool autoInsertText(const QString &text, ReportStyle style);
    // The same into another target than the chosen one (the picker's: the
    // window the user was in).
    bool autoInsertText(const QString &text, ReportStyle style, const InsertTarget &target);

    // Why the last insertion failed, in one sentence; empty after success.
    QString lastFailure() const { return m_lastFailure; }

    // The next insertion that starts tells listener its outcome as soon as it
    // is known, before any box about a failure waits for the user. One
    // refused because another is under way does not take it. Pass nothing
    // to withdraw a listener no insertion took.
    void tellNextOutcomeTo(OutcomeListener listener) { m_nextListener = std::move(listener); }

    static QString barMessage();
    static QString mainWindowMessage();
    // The box when no target window was found: the style's words, then the
    // failure (as lastFailure() says it) and where the target is chosen.
    static QString notFoundMessage(ReportStyle style, const QString &failure);

private:
    // Activates the target's window; returns the keys it pastes on.
    QString activateTarget(const InsertTarget &target);
    void report(const class RuntimeError &error, ReportStyle style, const InsertTarget &target);
    QString failureOf(const class RuntimeError &error, const InsertTarget &target) const;
    void sayOnceWhyUnavailable();

    Desktop &m_desktop;
    Prompts &m_prompts;
    const AppState &m_state;
    const ErrorReporter &m_errors;
    const InsertTarget &m_target;
    bool m_unavailableSaid = false;
    QString m_lastFailure;
    OutcomeListener m_nextListener;
};
