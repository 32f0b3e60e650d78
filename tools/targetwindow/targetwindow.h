// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QMainWindow>

class GuardedEdit;

// The insertion target: a caption of choice, a text box, an "&Edit" menu with
// "&Paste" (Alt+E, P) and Ctrl+V. For each paste it prints "received" on
// stdout as soon as the text has come from the clipboard; then, once the box
// holds it, the text is appended, byte for byte in UTF-8, to the output file
// and "pasted <bytes>" is printed. At start it prints "ready 0x<window id>"
// once shown.
class TargetWindow : public QMainWindow
{
    Q_OBJECT
public:
    // replace: every paste replaces the whole text (keeps repeated large pastes equally fast).
    TargetWindow(const QString &caption, const QString &outPath, bool readOnly, bool replace);
    bool outputOpen() const { return m_out.isOpen(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void record(const QString &text);

    GuardedEdit *m_edit;
    QFile m_out;
    bool m_announced = false;
};
