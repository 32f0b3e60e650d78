// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/savelistwindow.h"

#include "gui/main/windowplacement.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

SaveListWindow::SaveListWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmshowsave"));
    setWindowTitle(tr("Saving Text Files"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Saving the following files."), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstsavefile"));
    layout->addWidget(m_list);
    resize(240, 200);
    WindowPlacement::centerForm(this);
}
