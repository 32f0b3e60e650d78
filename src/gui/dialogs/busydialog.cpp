// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/busydialog.h"

#include "platform/prompts.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

BusyDialog::BusyDialog(const QString &text, bool cancellable, QWidget *parent)
    : QDialog(parent)
    , m_text(new QLabel(text, this))
{
    setObjectName(QStringLiteral("busyDialog"));
    setWindowTitle(programTitle);
    setWindowModality(Qt::ApplicationModal);
    // No close button where closing could not stop the work.
    if (!cancellable)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    auto *bar = new QProgressBar(this);
    bar->setRange(0, 0); // how long the work takes is not known: the bar just moves
    bar->setTextVisible(false);
    bar->setMinimumWidth(280);
    layout->addWidget(bar);
    if (cancellable) {
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        m_cancel = buttons->button(QDialogButtonBox::Cancel);
        m_cancel->setObjectName(QStringLiteral("busyCancel"));
        connect(m_cancel, &QPushButton::clicked, this, &BusyDialog::requestCancel);
        layout->addWidget(buttons);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString BusyDialog::text() const
{
    return m_text->text();
}

void BusyDialog::reject()
{
    requestCancel();
}

void BusyDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
    requestCancel();
}

void BusyDialog::requestCancel()
{
    if (!m_cancel || !m_cancel->isEnabled())
        return;
    // Once asked, the work is ending: a second request means nothing.
    m_cancel->setEnabled(false);
    Q_EMIT cancelRequested();
}
