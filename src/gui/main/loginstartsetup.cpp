// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/loginstartsetup.h"

#include "platform/prompts.h"
#include "platform/runtimeerror.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSignalBlocker>

LoginStartSetup::LoginStartSetup(QCheckBox *box, Prompts &prompts, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_prompts(prompts)
    , m_folder(folder)
{
    connect(m_box, &QCheckBox::toggled, this, &LoginStartSetup::apply);
    showState();
}

void LoginStartSetup::showState()
{
    const QSignalBlocker blocker(m_box);
    m_box->setChecked(m_entry.isEnabled());
}

void LoginStartSetup::apply(bool on)
{
    try {
        if (on)
            m_entry.enable(QCoreApplication::applicationFilePath(), m_folder);
        else
            m_entry.disable();
    } catch (const RuntimeError &error) {
        showState(); // as it really is
        m_prompts.inform(Prompts::Icon::Exclamation, tr("Start at login"), error.description());
    }
}
