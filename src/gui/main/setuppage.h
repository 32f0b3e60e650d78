#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Set-Up page: insertion target, error display, Button Bar layout and
// on-top, the program opened automatically, and the backup reminder switch.
class SetupPage : public QWidget
{
    Q_OBJECT
public:
    explicit SetupPage(QWidget *parent = nullptr);

    // Insertion target
    QRadioButton *optVB;
    QRadioButton *optOtherProg;
    QComboBox *cmbOtherProgName;
    QComboBox *cmbOtherProgWin;
    QPushButton *cmdUpdateAuto;
    QPushButton *cmdopenset;
    QLabel *lblothername;
    QLabel *lblothertext;
    // The focus holder, so that no text box keeps the focus.
    QPushButton *cmdfoc;

    // The set-up box of the other programs, hidden until opened.
    QWidget *picset1;
    QLineEdit *txtOtherPrg[6];
    QLineEdit *txtOtherText[6];
    QPushButton *cmdsaveotherprog;
    QPushButton *cmdcloseset;

    QGroupBox *frmerror;
    QRadioButton *opterron;
    QRadioButton *opterroff;

    QRadioButton *opthorizontal;
    QRadioButton *optvertical;
    QCheckBox *chkSaveNewPos;

    QRadioButton *optontop;
    QRadioButton *optnottop;

    QRadioButton *optautoon;
    QRadioButton *optautooff;
    QLineEdit *txtopenprog;
    QPushButton *cmdopen;
    QPushButton *Command1;
    QPushButton *Command2;

    QCheckBox *chkBackupReminder;
    QLabel *Label21;
    QLabel *Label13;

    // Shows the set-up box of the other programs at its place.
    void openProgramSetup();

Q_SIGNALS:
    void errorFrameToggleRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
