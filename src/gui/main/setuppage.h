// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PasteKeysBox;

// The Set-Up page: insertion target, error display, Button Bar layout and
// on-top, the program opened automatically, and the backup reminder switch.
class SetupPage : public QWidget
{
    Q_OBJECT
public:
    explicit SetupPage(QWidget *parent = nullptr);
    // Shows the set-up box of the other programs at its place.
    void openProgramSetup();

Q_SIGNALS:
    void errorFrameToggleRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The page's controllers and its window work on the controls directly;
    // everyone else asks the window. Each control's objectName is its name
    // without the prefix.
    friend class AutoStartSetup;
    friend class MainWindow;
    friend class TargetSetup;

    // Insertion target
    QRadioButton *m_optVB = nullptr;
    QRadioButton *m_optOtherProg = nullptr;
    QRadioButton *m_optLastActive = nullptr;
    QComboBox *m_cmbOtherProgName = nullptr;
    QComboBox *m_cmbOtherProgWin = nullptr;
    QPushButton *m_cmdUpdateAuto = nullptr;
    QPushButton *m_cmdopenset = nullptr;
    QLabel *m_lblothername = nullptr;
    QLabel *m_lblothertext = nullptr;
    // The focus holder, so that no text box keeps the focus.
    QPushButton *m_cmdfoc = nullptr;

    // The set-up box of the other programs, hidden until opened.
    QWidget *m_picset1 = nullptr;
    QLineEdit *m_txtOtherPrg[6] = {};
    QLineEdit *m_txtOtherText[6] = {};
    PasteKeysBox *m_cmbOtherKeys[6] = {};
    QPushButton *m_cmdsaveotherprog = nullptr;
    QPushButton *m_cmdcloseset = nullptr;

    QGroupBox *m_frmerror = nullptr;
    QRadioButton *m_opterron = nullptr;
    QRadioButton *m_opterroff = nullptr;

    QRadioButton *m_opthorizontal = nullptr;
    QRadioButton *m_optvertical = nullptr;
    QCheckBox *m_chkSaveNewPos = nullptr;

    QRadioButton *m_optontop = nullptr;
    QRadioButton *m_optnottop = nullptr;

    QRadioButton *m_optautoon = nullptr;
    QRadioButton *m_optautooff = nullptr;
    QLineEdit *m_txtopenprog = nullptr;
    QPushButton *m_cmdopen = nullptr;
    QPushButton *m_Command1 = nullptr;
    QPushButton *m_Command2 = nullptr;

    QCheckBox *m_chkBackupReminder = nullptr;
    QCheckBox *m_chkStartAtLogin = nullptr;
    QLabel *m_Label21 = nullptr;
    QLabel *m_Label13 = nullptr;
};
