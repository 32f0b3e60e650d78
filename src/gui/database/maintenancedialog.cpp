// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/maintenancedialog.h"

#include "gui/database/gradientbackground.h"
#include "platform/prompts.h"
#include "gui/help/helplibrary.h"
#include "gui/main/widgetfactory.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace WidgetFactory;

QString MaintenanceDialog::introductionText()
{
    return QStringList{QStringLiteral("              Kodalin"),
                       QString(),
                       tr("Database Selection and Maintaince Screen"),
                       QString(),
                       tr("Please select from one of the choices below."),
                       QString(),
                       QString(),
                       tr("See help for instructions prior to Compacting or"),
                       tr("Repairing your database.")}
        .join(crlf);
}

MaintenanceDialog::MaintenanceDialog(const QString &lastBackup, std::function<void()> terminate, QWidget *parent)
    : QDialog(parent)
    , m_terminate(std::move(terminate))
{
    setObjectName(QStringLiteral("frmDialogA"));
    setWindowTitle(caption());
    // Blocks the main window only, so the help window stays usable.
    setWindowModality(Qt::WindowModal);

    menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuFileExit = file->addAction(tr("E&xit"));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));
    QMenu *help = menuBar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    mnuFileContents = help->addAction(tr("&Contents"));
    mnuFileContents->setObjectName(QStringLiteral("mnuFileContents"));
    mnuFileMaintHelp = help->addAction(tr("&Maintaince Help"));
    mnuFileMaintHelp->setObjectName(QStringLiteral("mnuFileMaintHelp"));

    background = new GradientBackground(gradientStart(), true, this);
    auto *grid = new QGridLayout(background);
    lblOne = label(background, QStringLiteral("lblOne"), QString(introductionText()).replace(crlf, QStringLiteral("\n")));
    lblOne->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblOne, 0, 0, 1, 2);
    cmd1 = button(background, QStringLiteral("cmd1"), tr("Different Database"), tr("Opens another database"));
    cmd2 = button(background, QStringLiteral("cmd2"), tr("Compact Database"), tr("Compacts the Database"));
    cmd3 = button(background, QStringLiteral("cmd3"), tr("Repair Database"), tr("Repairs Database"));
    cmd4 = button(background, QStringLiteral("cmd4"), tr("Backup Database"),
                  tr("Performs Backup of Database"));
    cmd5 = button(background, QStringLiteral("cmd5"), tr("Cancel"),
                  tr("Cancels and loads Default Database"));
    grid->addWidget(cmd1, 1, 0);
    grid->addWidget(cmd2, 1, 1);
    grid->addWidget(cmd3, 2, 0);
    grid->addWidget(cmd4, 2, 1);
    grid->addWidget(cmd5, 3, 0, 1, 2);
    Label1 = label(background, QStringLiteral("Label1"), tr("Database Last Backed-up on:"));
    lblBackDate = label(background, QStringLiteral("lblBackDate"), lastBackup);
    grid->addWidget(Label1, 4, 0);
    grid->addWidget(lblBackDate, 4, 1);
    // Dark bands lie under the lower labels: keep them readable.
    for (QLabel *text : {lblOne, Label1, lblBackDate}) {
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, text == lblOne ? Qt::black : Qt::white);
        text->setPalette(palette);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(background);

    const std::pair<QPushButton *, Command> commands[] = {{cmd1, Command::DifferentDatabase},
                                                          {cmd2, Command::CompactDatabase},
                                                          {cmd3, Command::RepairDatabase},
                                                          {cmd4, Command::BackupDatabase},
                                                          {cmd5, Command::MaintCancel}};
    for (const auto &[control, command] : commands) {
        const Command which = command;
        connect(control, &QPushButton::clicked, this, [this, which] { choose(which); });
    }
    connect(mnuFileExit, &QAction::triggered, this, [this] {
        // The program ends here, without questions; should the terminator
        // return (as a test's does), the dialog closes with no command.
        m_exiting = true;
        m_terminate();
        QDialog::reject();
    });
    connect(mnuFileContents, &QAction::triggered, this, [this] { Q_EMIT helpRequested(HelpCommand::Contents, 0); });
    connect(mnuFileMaintHelp, &QAction::triggered, this,
            [this] { Q_EMIT helpRequested(HelpCommand::Topic, HelpTopic::Maintenance); });
}

void MaintenanceDialog::choose(Command command)
{
    m_chosen = command;
    accept();
}

void MaintenanceDialog::reject()
{
    if (!m_exiting && m_chosen == Command::None)
        m_chosen = Command::MaintCancel;
    QDialog::reject();
}
