// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The small window of long work: what is being done, a moving bar, and a
// Cancel button where the work can stop. It does not close by itself: the
// work decides when it ends, so Escape and the window's close button only
// ask for a cancel (and only where one is offered).
class BusyDialog : public QDialog
{
    Q_OBJECT
public:
    BusyDialog(const QString &text, bool cancellable, QWidget *parent = nullptr);

    bool isCancellable() const { return m_cancel != nullptr; }
    // null when no cancel is offered.
    QPushButton *cancelButton() const { return m_cancel; }
    QString text() const;

    void reject() override;

Q_SIGNALS:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void requestCancel();

    QLabel *m_text;
    QPushButton *m_cancel = nullptr;
};
