#include "gui/main/setuppage.h"

#include "core/state/twips.h"
#include "gui/main/widgetfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace WidgetFactory;

SetupPage::SetupPage(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);

    auto *insert = frame(this, QStringLiteral("frmautoinsert"), QStringLiteral("Auto Insert Options"),
                         QStringLiteral("Sets the AutoInsert Options"));
    optVB = option(insert, QStringLiteral("optVB"), QStringLiteral("Visual Basic"), QStringLiteral("Using Visual Basic "));
    optOtherProg = option(insert, QStringLiteral("optOtherProg"), QStringLiteral("Other Program"),
                          QStringLiteral("Using Other Development Program"));
    cmbOtherProgName = comboBox(insert, QStringLiteral("cmbOtherProgName"), true,
                                QStringLiteral("Name of Development Program you are using"));
    cmbOtherProgWin =
        comboBox(insert, QStringLiteral("cmbOtherProgWin"), true, QStringLiteral("Window Title of Development Progam"));
    cmbOtherProgWin->setEnabled(false);
    cmdUpdateAuto = button(insert, QStringLiteral("cmdUpdateAuto"), QStringLiteral("&Update"),
                           QStringLiteral("Updates  the AutoKodalin Destination "));
    cmdopenset =
        button(insert, QStringLiteral("cmdopenset"), QStringLiteral("Setup"), QStringLiteral("Opens the AutoInsert Setup Box"));
    lblothername = label(insert, QStringLiteral("lblothername"), QString(), QStringLiteral("Shows Actual AutoInsert Program"));
    lblothertext =
        label(insert, QStringLiteral("lblothertext"), QString(), QStringLiteral("Shows Actual AutoInsert Destination"));
    cmdfoc = button(insert, QStringLiteral("cmdfoc"), QString());
    cmdfoc->setFixedSize(Twips::toPixels(255), Twips::toPixels(250));
    {
        auto *l = new QGridLayout(insert);
        l->addWidget(optVB, 0, 0);
        l->addWidget(optOtherProg, 0, 1);
        l->addWidget(cmbOtherProgName, 1, 0, 1, 2);
        l->addWidget(cmbOtherProgWin, 2, 0, 1, 2);
        l->addWidget(cmdUpdateAuto, 3, 0);
        l->addWidget(cmdopenset, 3, 1);
        l->addWidget(lblothername, 4, 0, 1, 2);
        l->addWidget(lblothertext, 5, 0, 1, 2);
        l->addWidget(cmdfoc, 6, 0);
    }
    grid->addWidget(insert, 0, 0, 2, 1);

    frmerror = frame(this, QStringLiteral("frmerror"), QStringLiteral("Display Error Msg"));
    opterron = option(frmerror, QStringLiteral("opterron"), QStringLiteral("Yes"), QStringLiteral("Display all Error Messages"));
    opterroff =
        option(frmerror, QStringLiteral("opterroff"), QStringLiteral("No"), QStringLiteral("Do Not display error messages"));
    {
        auto *l = new QHBoxLayout(frmerror);
        l->addWidget(opterron);
        l->addWidget(opterroff);
    }
    frmerror->hide();
    grid->addWidget(frmerror, 2, 0);

    auto *bar = frame(this, QStringLiteral("frmbuttonbar"), QStringLiteral("Button Bar"),
                      QStringLiteral("Main Button Bar Display"));
    opthorizontal =
        option(bar, QStringLiteral("opthorizontal"), QStringLiteral("Horizontal"), QStringLiteral("Button Bar Horizontal"));
    optvertical = option(bar, QStringLiteral("optvertical"), QStringLiteral("Vertical"), QStringLiteral("Button Bar Vertical"));
    chkSaveNewPos = checkBox(bar, QStringLiteral("chkSaveNewPos"), QString());
    {
        auto *l = new QGridLayout(bar);
        l->addWidget(opthorizontal, 0, 0);
        l->addWidget(optvertical, 1, 0);
        l->addWidget(chkSaveNewPos, 2, 0);
        l->addWidget(new QLabel(QStringLiteral("Save Pos?"), bar), 2, 1);
    }
    grid->addWidget(bar, 0, 1);

    auto *onTop = frame(this, QStringLiteral("frmontop"), QStringLiteral("Always on Top"),
                        QStringLiteral("Turns Always On Top Feature On or Off"));
    optontop = option(onTop, QStringLiteral("optontop"), QStringLiteral("Yes"));
    optnottop = option(onTop, QStringLiteral("optnottop"), QStringLiteral("No"));
    {
        auto *l = new QHBoxLayout(onTop);
        l->addWidget(optontop);
        l->addWidget(optnottop);
    }
    grid->addWidget(onTop, 1, 1);

    auto *autoStart = frame(this, QStringLiteral("frmautostart"), QStringLiteral("Auto Start"),
                            QStringLiteral("Select the Program you want  to Start"));
    optautoon = option(autoStart, QStringLiteral("optautoon"), QStringLiteral("On"), QStringLiteral("Auto Start is ON"));
    optautooff = option(autoStart, QStringLiteral("optautooff"), QStringLiteral("Off"), QStringLiteral("Auto Start Is OFF"));
    txtopenprog = entryBox(autoStart, QStringLiteral("txtopenprog"),
                           QStringLiteral("Program to AutoStart when Kodalin starts up"));
    cmdopen = button(autoStart, QStringLiteral("cmdopen"), QStringLiteral("Set-up Auto Start Program"),
                     QStringLiteral("Opens the File Open Dialog Box"));
    Command1 = button(autoStart, QStringLiteral("Command1"), QStringLiteral("Start Prog."),
                      QStringLiteral("Manually start the Other Program"));
    Command2 = button(autoStart, QStringLiteral("Command2"), QStringLiteral("Close Other"),
                      QStringLiteral("Closes the Program started by AutoStart"));
    Command2->setEnabled(false);
    {
        auto *l = new QGridLayout(autoStart);
        l->addWidget(optautoon, 0, 0);
        l->addWidget(optautooff, 0, 1);
        l->addWidget(txtopenprog, 1, 0, 1, 3);
        l->addWidget(cmdopen, 2, 0);
        l->addWidget(Command1, 2, 1);
        l->addWidget(Command2, 2, 2);
    }
    grid->addWidget(autoStart, 2, 1);

    chkBackupReminder = checkBox(this, QStringLiteral("chkBackupReminder"), QStringLiteral("Back-up Reminder"));
    grid->addWidget(chkBackupReminder, 3, 0);
    Label21 = label(this, QStringLiteral("Label21"), QStringLiteral("Orvane"));
    Label13 = label(this, QStringLiteral("Label13"), QStringLiteral("Kodalin"));
    Label21->installEventFilter(this);
    grid->addWidget(Label21, 3, 1);
    grid->addWidget(Label13, 4, 1);
    grid->setRowStretch(5, 1);

    // The set-up box lies over the page when opened.
    picset1 = new QWidget(this);
    picset1->setObjectName(QStringLiteral("picset1"));
    picset1->setAutoFillBackground(true);
    {
        auto *l = new QGridLayout(picset1);
        l->addWidget(new QLabel(QStringLiteral("Other Program Name"), picset1), 0, 0);
        l->addWidget(new QLabel(QStringLiteral("Window Text of Other Program"), picset1), 0, 1);
        for (int i = 0; i < 6; ++i) {
            txtOtherPrg[i] = entryBox(picset1, QStringLiteral("txtOtherPrg%1").arg(i + 1));
            txtOtherText[i] = entryBox(picset1, QStringLiteral("txtOtherText%1").arg(i + 1));
            l->addWidget(txtOtherPrg[i], i + 1, 0);
            l->addWidget(txtOtherText[i], i + 1, 1);
        }
        cmdsaveotherprog = button(picset1, QStringLiteral("cmdsaveotherprog"), QStringLiteral("Save and Update"),
                                  QStringLiteral("Saves Settings, Updates Combo Boxes and Closes this window"));
        cmdcloseset =
            button(picset1, QStringLiteral("cmdcloseset"), QStringLiteral("Close "), QStringLiteral("Closes this window only"));
        l->addWidget(cmdsaveotherprog, 7, 0);
        l->addWidget(cmdcloseset, 7, 1);
    }
    picset1->hide();
}

void SetupPage::openProgramSetup()
{
    picset1->setGeometry(Twips::toPixels(120), Twips::toPixels(120), Twips::toPixels(8580), Twips::toPixels(3375));
    picset1->show();
    picset1->raise();
    txtOtherText[0]->setFocus();
}

bool SetupPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label21 && event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT errorFrameToggleRequested();
    return QWidget::eventFilter(watched, event);
}
