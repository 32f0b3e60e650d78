// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/setuppage.h"

#include "core/state/twips.h"
#include "gui/main/enterastab.h"
#include "gui/main/pastekeysbox.h"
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

#include <algorithm>

using namespace WidgetFactory;

SetupPage::SetupPage(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);

    auto *insert = frame(this, QStringLiteral("frmautoinsert"), tr("Auto Insert Options"),
                         tr("Sets the AutoInsert Options"));
    m_optVB = option(insert, QStringLiteral("optVB"), QStringLiteral("Visual Basic"), tr("Using Visual Basic "));
    m_optOtherProg = option(insert, QStringLiteral("optOtherProg"), tr("Other Program"),
                          tr("Using Other Development Program"));
    m_optLastActive = option(insert, QStringLiteral("optLastActive"), tr("Last active window"),
                             tr("Inserts into the window you used just before Kodalin"));
    m_cmbOtherProgName = comboBox(insert, QStringLiteral("cmbOtherProgName"), true,
                                tr("Name of Development Program you are using"));
    m_cmbOtherProgWin =
        comboBox(insert, QStringLiteral("cmbOtherProgWin"), true, tr("Window Title of Development Progam"));
    m_cmbOtherProgWin->setEnabled(false);
    m_cmbOtherProgName->setAccessibleName(tr("Name of Development Program you are using"));
    m_cmbOtherProgWin->setAccessibleName(tr("Window Title of Development Progam"));
    // Enter moves on, as Tab does, and so applies the Update rule.
    EnterAsTab::install(m_cmbOtherProgName);
    m_cmdUpdateAuto = button(insert, QStringLiteral("cmdUpdateAuto"), tr("&Update"),
                           tr("Updates  the AutoKodalin Destination "));
    m_cmdopenset =
        button(insert, QStringLiteral("cmdopenset"), tr("Setup"), tr("Opens the AutoInsert Setup Box"));
    m_lblothername = label(insert, QStringLiteral("lblothername"), QString(), tr("Shows Actual AutoInsert Program"));
    m_lblothertext =
        label(insert, QStringLiteral("lblothertext"), QString(), tr("Shows Actual AutoInsert Destination"));
    m_cmdfoc = focusHolder(insert, QStringLiteral("cmdfoc"));
    m_cmdfoc->setFixedSize(Twips::toPixels(255), Twips::toPixels(250));
    {
        auto *l = new QGridLayout(insert);
        l->addWidget(m_optVB, 0, 0);
        l->addWidget(m_optOtherProg, 0, 1);
        l->addWidget(m_optLastActive, 7, 0, 1, 2);
        l->addWidget(m_cmbOtherProgName, 1, 0, 1, 2);
        l->addWidget(m_cmbOtherProgWin, 2, 0, 1, 2);
        l->addWidget(m_cmdUpdateAuto, 3, 0);
        l->addWidget(m_cmdopenset, 3, 1);
        l->addWidget(m_lblothername, 4, 0, 1, 2);
        l->addWidget(m_lblothertext, 5, 0, 1, 2);
        l->addWidget(m_cmdfoc, 6, 0);
    }
    grid->addWidget(insert, 0, 0, 2, 1);

    m_frmerror = frame(this, QStringLiteral("frmerror"), tr("Display Error Msg"));
    m_opterron = option(m_frmerror, QStringLiteral("opterron"), tr("Yes"), tr("Display all Error Messages"));
    m_opterroff =
        option(m_frmerror, QStringLiteral("opterroff"), tr("No"), tr("Do Not display error messages"));
    {
        auto *l = new QHBoxLayout(m_frmerror);
        l->addWidget(m_opterron);
        l->addWidget(m_opterroff);
    }
    m_frmerror->hide();
    grid->addWidget(m_frmerror, 2, 0);

    auto *bar = frame(this, QStringLiteral("frmbuttonbar"), tr("Button Bar"),
                      tr("Main Button Bar Display"));
    m_opthorizontal =
        option(bar, QStringLiteral("opthorizontal"), tr("Horizontal"), tr("Button Bar Horizontal"));
    m_optvertical = option(bar, QStringLiteral("optvertical"), tr("Vertical"), tr("Button Bar Vertical"));
    m_chkSaveNewPos = checkBox(bar, QStringLiteral("chkSaveNewPos"), QString());
    {
        auto *l = new QGridLayout(bar);
        l->addWidget(m_opthorizontal, 0, 0);
        l->addWidget(m_optvertical, 1, 0);
        // The box and its label side by side, the label naming the box.
        auto *savePosition = new QHBoxLayout;
        auto *savePositionLabel = label(bar, QStringLiteral("lblSaveNewPos"), tr("Save Pos?"));
        savePositionLabel->setBuddy(m_chkSaveNewPos);
        m_chkSaveNewPos->setAccessibleName(tr("Save Pos?"));
        savePosition->addWidget(m_chkSaveNewPos);
        savePosition->addWidget(savePositionLabel);
        savePosition->addStretch(1);
        l->addLayout(savePosition, 2, 0);
    }
    grid->addWidget(bar, 0, 1);

    auto *onTop = frame(this, QStringLiteral("frmontop"), tr("Always on Top"),
                        tr("Turns Always On Top Feature On or Off"));
    m_optontop = option(onTop, QStringLiteral("optontop"), tr("Yes"));
    m_optnottop = option(onTop, QStringLiteral("optnottop"), tr("No"));
    {
        auto *l = new QHBoxLayout(onTop);
        l->addWidget(m_optontop);
        l->addWidget(m_optnottop);
    }
    grid->addWidget(onTop, 1, 1);

    auto *autoStart = frame(this, QStringLiteral("frmautostart"), tr("Auto Start"),
                            tr("Select the Program you want  to Start"));
    m_optautoon = option(autoStart, QStringLiteral("optautoon"), tr("On"), tr("Auto Start is ON"));
    m_optautooff = option(autoStart, QStringLiteral("optautooff"), tr("Off"), tr("Auto Start Is OFF"));
    m_txtopenprog = entryBox(autoStart, QStringLiteral("txtopenprog"),
                           tr("Program to AutoStart when Kodalin starts up"));
    m_txtopenprog->setAccessibleName(tr("Program to AutoStart when Kodalin starts up"));
    m_cmdopen = button(autoStart, QStringLiteral("cmdopen"), tr("Set-up Auto Start Program"),
                     tr("Opens the File Open Dialog Box"));
    m_Command1 = button(autoStart, QStringLiteral("Command1"), tr("Start Prog."),
                      tr("Manually start the Other Program"));
    m_Command2 = button(autoStart, QStringLiteral("Command2"), tr("Close Other"),
                      tr("Closes the Program started by AutoStart"));
    m_Command2->setEnabled(false);
    {
        auto *l = new QGridLayout(autoStart);
        l->addWidget(m_optautoon, 0, 0);
        l->addWidget(m_optautooff, 0, 1);
        l->addWidget(m_txtopenprog, 1, 0, 1, 3);
        l->addWidget(m_cmdopen, 2, 0);
        l->addWidget(m_Command1, 2, 1);
        l->addWidget(m_Command2, 2, 2);
    }
    grid->addWidget(autoStart, 2, 1);

    m_chkBackupReminder = checkBox(this, QStringLiteral("chkBackupReminder"), tr("Back-up Reminder"));
    grid->addWidget(m_chkBackupReminder, 3, 0);
    m_chkStartAtLogin = checkBox(this, QStringLiteral("chkStartAtLogin"), tr("Start Kodalin at login"),
                                 tr("Starts Kodalin when you log in to the desktop"));
    grid->addWidget(m_chkStartAtLogin, 4, 0);
    m_Label21 = label(this, QStringLiteral("Label21"), QStringLiteral("Orvane"));
    m_Label13 = label(this, QStringLiteral("Label13"), QStringLiteral("Kodalin"));
    m_Label21->installEventFilter(this);
    grid->addWidget(m_Label21, 3, 1);
    grid->addWidget(m_Label13, 4, 1);
    grid->setRowStretch(5, 1);

    // The set-up box lies over the page when opened.
    m_picset1 = new QWidget(this);
    m_picset1->setObjectName(QStringLiteral("picset1"));
    m_picset1->setAutoFillBackground(true);
    {
        auto *l = new QGridLayout(m_picset1);
        // Headings wrap rather than being cut where a language is wordy.
        const QString headings[] = {tr("Other Program Name"), tr("Window Text of Other Program"), tr("Paste Keys")};
        for (int column = 0; column < 3; ++column) {
            auto *heading = new QLabel(headings[column], m_picset1);
            heading->setWordWrap(true);
            l->addWidget(heading, 0, column, Qt::AlignBottom);
        }
        for (int i = 0; i < 6; ++i) {
            m_txtOtherPrg[i] = entryBox(m_picset1, QStringLiteral("txtOtherPrg%1").arg(i + 1));
            m_txtOtherText[i] = entryBox(m_picset1, QStringLiteral("txtOtherText%1").arg(i + 1));
            m_txtOtherPrg[i]->setAccessibleName(tr("Other Program Name %1").arg(i + 1));
            m_txtOtherText[i]->setAccessibleName(tr("Window Text of Other Program %1").arg(i + 1));
            l->addWidget(m_txtOtherPrg[i], i + 1, 0);
            l->addWidget(m_txtOtherText[i], i + 1, 1);
            m_cmbOtherKeys[i] = new PasteKeysBox(m_picset1);
            m_cmbOtherKeys[i]->setObjectName(QStringLiteral("cmbOtherKeys%1").arg(i + 1));
            m_cmbOtherKeys[i]->setAccessibleName(tr("Paste Keys %1").arg(i + 1));
            l->addWidget(m_cmbOtherKeys[i], i + 1, 2);
        }
        m_cmdsaveotherprog = button(m_picset1, QStringLiteral("cmdsaveotherprog"), tr("Save and Update"),
                                  tr("Saves Settings, Updates Combo Boxes and Closes this window"));
        m_cmdcloseset =
            button(m_picset1, QStringLiteral("cmdcloseset"), tr("Close "), tr("Closes this window only"));
        l->addWidget(m_cmdsaveotherprog, 7, 0);
        l->addWidget(m_cmdcloseset, 7, 1);
    }
    m_picset1->hide();

    // Down the left column, then down the right one; the set-up box row by
    // row. The focus holder is no stop.
    WidgetFactory::setTabOrder({m_optVB, m_optOtherProg, m_cmbOtherProgName, m_cmbOtherProgWin, m_cmdUpdateAuto,
                                m_cmdopenset, m_optLastActive, m_opterron, m_opterroff, m_chkBackupReminder,
                                m_chkStartAtLogin, m_opthorizontal, m_optvertical, m_chkSaveNewPos, m_optontop,
                                m_optnottop, m_optautoon, m_optautooff, m_txtopenprog, m_cmdopen, m_Command1,
                                m_Command2});
    QList<QWidget *> box;
    for (int i = 0; i < 6; ++i)
        box << m_txtOtherPrg[i] << m_txtOtherText[i] << m_cmbOtherKeys[i];
    box << m_cmdsaveotherprog << m_cmdcloseset;
    WidgetFactory::setTabOrder(box);
}

void SetupPage::openProgramSetup()
{
    // 8580 x 3375 twips where its controls fit, larger where they do not.
    const int width = qMax(Twips::toPixels(8580), m_picset1->minimumSizeHint().width());
    const int height = std::max({Twips::toPixels(3375), m_picset1->minimumSizeHint().height(),
                                 m_picset1->layout()->totalHeightForWidth(width)});
    m_picset1->setGeometry(Twips::toPixels(120), Twips::toPixels(120), width, height);
    m_picset1->show();
    m_picset1->raise();
    m_txtOtherText[0]->setFocus();
}

bool SetupPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_Label21 && event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT errorFrameToggleRequested();
    return QWidget::eventFilter(watched, event);
}
