// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// A plain text box that reports every paste, and that survives a paste while
// nobody owns the clipboard (Qt 6.4's text controls crash on that).
class GuardedEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    void setReplacing(bool on) { m_replacing = on; }

Q_SIGNALS:
    // The text has arrived from the clipboard, before the box takes it in
    // (which takes a while for large texts).
    void received();
    // The text exactly as the clipboard delivered it, now in the box.
    void pasted(const QString &text);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    bool m_replacing = false;
};
