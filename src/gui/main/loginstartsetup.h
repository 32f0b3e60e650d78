// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell/autostartentry.h"

#include <QObject>

class Prompts;
class QCheckBox;

// The "Start Kodalin at login" box: ticked while the desktop's autostart
// entry for Kodalin exists; ticking writes it, unticking removes it. The
// entry is the only record, so what the box shows is what the session does.
class LoginStartSetup : public QObject
{
    Q_OBJECT
public:
    // folder: where the program keeps its files (started there at login).
    LoginStartSetup(QCheckBox *box, Prompts &prompts, const QString &folder, QObject *parent = nullptr);

    // Shows the entry's state (at every load of the main window).
    void showState();

private:
    void apply(bool on);

    QCheckBox *m_box;
    Prompts &m_prompts;
    QString m_folder;
    AutostartEntry m_entry;
};
