// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class GradientBackground;
class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

// "frmDialogA", the database selection and maintenance dialog: five command
// buttons, the date of the last backup, and the menus "&File" (E&xit ends the
// program at once) and "&Help". Choosing a command closes the dialog; the
// caller runs the command that chosen() names.
class MaintenanceDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Command { None, DifferentDatabase, CompactDatabase, RepairDatabase, BackupDatabase, MaintCancel };

    static QString caption() { return tr("Database Selection and Maintaince"); }
    static QString introductionText();
    // The background's start colour (red 20, green 225, blue 211), painted
    // from the top downwards.
    static QColor gradientStart() { return QColor(20, 225, 211); }

    // lastBackup: the date shown in lblBackDate, already formatted.
    // terminate: ends the program at once (E&xit).
    MaintenanceDialog(const QString &lastBackup, std::function<void()> terminate, QWidget *parent = nullptr);

    Command chosen() const { return m_chosen; }

    QPushButton *cmd1; // Different Database
    QPushButton *cmd2; // Compact Database
    QPushButton *cmd3; // Repair Database
    QPushButton *cmd4; // Backup Database
    QPushButton *cmd5; // Cancel
    QLabel *Label1;
    QLabel *lblBackDate;
    QLabel *lblOne;
    QMenuBar *menuBar;
    QAction *mnuFileExit;
    QAction *mnuFileContents;
    QAction *mnuFileMaintHelp;
    GradientBackground *background;

Q_SIGNALS:
    void helpRequested(int command, int topic);

public Q_SLOTS:
    // Closing the dialog without a command (its close box, Escape) is its
    // Cancel button: the default database is loaded.
    void reject() override;

private:
    void choose(Command command);

    std::function<void()> m_terminate;
    Command m_chosen = Command::None;
    bool m_exiting = false;
};
