// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/mainwindow.h"

#include "core/state/appstate.h"
#include "core/state/changetracker.h"
#include "core/state/errorreporter.h"
#include "core/pages/pagestore.h"
#include "core/state/saver.h"
#include "gui/database/databasecontroller.h"
#include "gui/database/databaseselection.h"
#include "gui/database/picklistsetup.h"
#include "gui/database/recordfinder.h"
#include "core/insert/eventlines.h"
#include "core/insert/eventswitches.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/terminator.h"
#include "core/settings/settingstable.h"
#include "core/settings/settingsvalues.h"
#include "core/settings/valueconversion.h"
#include "gui/main/autostartsetup.h"
#include "gui/database/databasepage.h"
#include "gui/main/editcommands.h"
#include "gui/main/eventcounterpanel.h"
#include "gui/main/eventlinespanel.h"
#include "gui/main/mainmenus.h"
#include "gui/main/mainstatusbar.h"
#include "gui/main/maintoolbar.h"
#include "gui/main/pagetextedit.h"
#include "gui/main/settingsform.h"
#include "gui/main/loginstartsetup.h"
#include "gui/main/pastekeysbox.h"
#include "gui/main/setuppage.h"
#include "gui/main/targetsetup.h"
#include "gui/main/textpage.h"
#include "core/state/twips.h"
#include "gui/main/widgetfactory.h"
#include "gui/main/windowplacement.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

MainWindow::MainWindow(Services &services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("Kodalin  "));
    m_menus = new MainMenus(menuBar(), this);
    m_toolbar = new MainToolbar(this);
    addToolBar(m_toolbar);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    setCentralWidget(m_tabs);
    m_status = new MainStatusBar([this] { return m_services.clock.now(); }, this);
    setStatusBar(m_status);

    buildPages();
    m_targetSetup = new TargetSetup(m_setup, m_services.target, m_services.settings, m_services.tracker,
                                    [this] { return m_services.saver.saveSettings(); }, this);
    connect(m_targetSetup, &TargetSetup::destinationChanged, this, &MainWindow::destinationChanged);
    m_autoStart = new AutoStartSetup(m_setup, m_services.state, m_services.dialogs, m_services.shell,
                                     m_services.desktop, m_services.prompts, this);
    connect(m_menus->action(QStringLiteral("mnuopen")), &QAction::triggered, m_autoStart, &AutoStartSetup::startProgram);
    new LoginStartSetup(m_setup->m_chkStartAtLogin, m_services.prompts, m_services.state.startDir, this);
    connectCounting();
    connectCommands();
    connectEvents();
    connectEditing();
    connectDatabase();
    followSaveState();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildPages()
{
    for (int page = 1; page <= 6; ++page) {
        auto *textPage = new TextPage(page, m_tabs);
        textPage->setObjectName(QStringLiteral("PictureTab(%1)").arg(page - 1));
        m_pages[std::size_t(page - 1)] = textPage;
        m_tabs->addTab(textPage, QStringLiteral("tab%1").arg(page));
    }
    m_eventCounter = new EventCounterPanel;
    m_pages[0]->addSettingsPanel(m_eventCounter);
    m_eventLines = new EventLinesPanel;
    m_pages[1]->addSettingsPanel(m_eventLines);

    m_setup = new SetupPage(m_tabs);
    m_setup->setObjectName(QStringLiteral("PictureTab(6)"));
    m_tabs->addTab(m_setup, tr("Set-Up"));

    auto *templatePanel = new QWidget(m_tabs);
    templatePanel->setObjectName(QStringLiteral("PictureTab(7)"));
    m_templateBox = new PageTextEdit(QStringLiteral("RichTextBox7"), templatePanel);
    m_templateBox->setAccessibleName(tr("Comment and error-handler template"));
    m_templateBox->setReadOnly(true);
    auto *templateLayout = new QVBoxLayout(templatePanel);
    // The box sits where the text pages' boxes sit.
    templateLayout->setContentsMargins(Twips::toPixels(2900), 0, Twips::toPixels(100), 0);
    templateLayout->addWidget(m_templateBox);
    m_tabs->addTab(templatePanel, QStringLiteral("Orvane"));

    m_database = new DatabasePage(m_tabs);
    m_database->setObjectName(QStringLiteral("PictureTab(8)"));
    m_tabs->addTab(m_database, tr("DataBase"));
}

TextPage *MainWindow::textPage(int page) const
{
    Q_ASSERT(page >= 1 && page <= 6);
    return m_pages[std::size_t(page - 1)];
}

QWidget *MainWindow::control(const QString &name) const
{
    auto *widget = findChild<QWidget *>(name);
    Q_ASSERT_X(widget, "MainWindow::control", qPrintable(name));
    return widget;
}

void MainWindow::setFromSetting(const QString &controlName, const QString &key)
{
    SettingsForm::setValue(control(controlName), m_services.settings.value(key));
}

void MainWindow::connectCounting()
{
    ChangeTracker &tracker = m_services.tracker;

    // The boxes show the program's page documents, whose edits the
    // program counts itself.
    connect(&m_services.pages, &PageStore::documentReplaced, this, [this](int page) {
        if (m_pageShown[std::size_t(page - 1)])
            showPage(page);
    });
    for (int page = 1; page <= 6; ++page) {
        TextPage *p = textPage(page);
        connect(p, &TextPage::shown, this, [this](int page) { pageBox(page); });
        connect(p, &TextPage::captionEdited, this, [this](int page, const QString &caption) {
            m_tabs->setTabText(page - 1, caption);
            Q_EMIT pageCaptionChanged(page, caption);
        });
        connect(p, &TextPage::captionLeft, this, [this](int page) {
            m_services.settings.setValue(SettingsTable::tabNameKey(page), textPage(page)->captionBox()->text());
            m_services.tracker.countSettingsChange();
        });
        // Every page's tooltip counts, not only the first: all six are saved.
        connect(p, &TextPage::toolTipLeft, this, [this](int page) {
            m_services.tracker.countSettingsChange();
            Q_EMIT pageToolTipChanged(page, textPage(page)->toolTipBox()->text());
        });
    }

    // Text boxes whose edits count, except while start-up fills them.
    QStringList edited = {QStringLiteral("txtAutoTrailer"), QStringLiteral("txtEvent"), QStringLiteral("txtLineAuto"),
                          QStringLiteral("txtLineOne"), QStringLiteral("txtLineTwo"), QStringLiteral("txtopenprog")};
    for (int i = 1; i <= 4; ++i)
        edited << QStringLiteral("txtfun%1").arg(i);
    for (int list = 1; list <= 2; ++list)
        for (int i = 1; i <= 15; ++i)
            edited << QStringLiteral("txtlist%1%2").arg(list).arg(i);
    // The sixth program name counts like the other five: it is saved too.
    for (int i = 1; i <= 6; ++i)
        edited << QStringLiteral("txtOtherPrg%1").arg(i) << QStringLiteral("txtOtherText%1").arg(i);
    for (const QString &name : edited)
        connect(qobject_cast<QLineEdit *>(control(name)), &QLineEdit::textChanged, &tracker,
                &ChangeTracker::noteSettingsEdit);

    // Option buttons count when they become selected, by the user or by the
    // program; start-up clears the counters afterwards.
    const auto onSelected = [this](QRadioButton *option, std::function<void()> extra) {
        connect(option, &QRadioButton::toggled, this, [this, extra](bool selected) {
            if (!selected)
                return;
            if (extra)
                extra();
            m_services.tracker.countSettingsChange();
        });
    };
    SetupPage *s = m_setup;
    onSelected(s->m_optautoon, nullptr);
    onSelected(s->m_optautooff, nullptr);
    onSelected(s->m_opterron, [this] { m_services.state.displayErrorMsg = true; });
    onSelected(s->m_opterroff, [this] { m_services.state.displayErrorMsg = false; });
    onSelected(s->m_opthorizontal, [this] { Q_EMIT barLayoutChosen(true); });
    onSelected(s->m_optvertical, [this] { Q_EMIT barLayoutChosen(false); });
    onSelected(s->m_optontop, nullptr);
    onSelected(s->m_optnottop, nullptr);
    onSelected(s->m_optLastActive, nullptr);
    for (PasteKeysBox *keys : s->m_cmbOtherKeys) {
        connect(keys, &PasteKeysBox::invalidKeys, this, [this](const QString &why) {
            m_services.prompts.inform(Prompts::Icon::Exclamation, tr("Paste Keys"),
                                      why + crlf + tr("The keys are left as they were."));
        });
    }

    const auto onClicked = [this](QCheckBox *box, std::function<void(bool)> extra) {
        connect(box, &QCheckBox::toggled, this, [this, extra](bool on) {
            m_services.tracker.countSettingsChange();
            if (extra)
                extra(on);
        });
    };
    const auto eventSwitch = [this](QCheckBox *box, int page) {
        return [this, box, page](bool on) {
            box->setText(on ? tr("Event ON") : tr("Event OFF"));
            m_services.switches.setOn(page, on);
        };
    };
    onClicked(m_eventCounter->eventSwitch(), eventSwitch(m_eventCounter->eventSwitch(), 1));
    onClicked(m_eventLines->eventSwitch(), eventSwitch(m_eventLines->eventSwitch(), 2));
    onClicked(s->m_chkBackupReminder, nullptr);
    onClicked(s->m_chkSaveNewPos, [this](bool) { Q_EMIT savePositionClicked(); });
}

void MainWindow::connectCommands()
{
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { onTabSelected(index + 1); });
    connect(m_toolbar, &MainToolbar::buttonClicked, this, &MainWindow::onToolbarButton);
    connect(m_menus->action(QStringLiteral("mnusavetabs")), &QAction::triggered, this, &MainWindow::saveSettingsRequested);
    connect(m_menus->action(QStringLiteral("mnufilesave")), &QAction::triggered, this, &MainWindow::saveTextRequested);
    connect(m_menus->action(QStringLiteral("mnuSaveBoth")), &QAction::triggered, this, &MainWindow::saveBothRequested);
    connect(m_menus->action(QStringLiteral("mnufileclose")), &QAction::triggered, this, &QWidget::hide);
    const std::pair<const char *, void (MainWindow::*)()> requests[] = {
        {"mnueditauto", &MainWindow::autoInsertRequested}, {"mnupopinsert", &MainWindow::autoInsertRequested},
        {"mnuorvanehomeweb", &MainWindow::homePageRequested}, {"mnufaq", &MainWindow::faqPageRequested},
        {"mnunotebook", &MainWindow::notepadRequested},      {"mnuabout", &MainWindow::aboutRequested},
    };
    for (const auto &[name, request] : requests)
        connect(m_menus->action(QString::fromLatin1(name)), &QAction::triggered, this, request);
    connect(m_menus->action(QStringLiteral("mnucontents")), &QAction::triggered, this,
            [this] { Q_EMIT helpRequested(15, 0); });
    connect(m_menus->action(QStringLiteral("mnuindex")), &QAction::triggered, this,
            [this] { Q_EMIT helpRequested(11, 0); });
    connect(m_database->m_cmdinsertdb, &QPushButton::clicked, this, &MainWindow::insertCodeRequested);
    connect(m_setup->m_cmdopenset, &QPushButton::clicked, m_setup, &SetupPage::openProgramSetup);
    connect(m_setup->m_cmdcloseset, &QPushButton::clicked, this, &MainWindow::closeProgramSetup);
    connect(m_setup, &SetupPage::errorFrameToggleRequested, this,
            [this] { m_setup->m_frmerror->setVisible(m_setup->m_frmerror->isHidden()); });
}

void MainWindow::connectEvents()
{
    // The check boxes follow the switches, whoever changes them.
    connect(&m_services.switches, &EventSwitches::switched, this, [this](int page, bool on) {
        QCheckBox *box = page == 1 ? m_eventCounter->eventSwitch() : m_eventLines->eventSwitch();
        box->setChecked(on);
    });
    connect(m_eventCounter->resetButton(), &QPushButton::clicked, this, &MainWindow::resetEventCounter);
    // Page 2's event line follows page 1's event text until edited itself.
    connect(m_eventCounter->eventText(), &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_services.state.loading)
            m_eventLines->lineAuto()->setText(text);
    });
}

void MainWindow::connectEditing()
{
    m_edit = new EditCommands(
        m_services.prompts, m_services.dialogs,
        [this](int member) {
            if (member == databasePage)
                return EditCommands::Box{m_database->m_RichTextBox8, m_database->m_lblfontdb, m_database->m_lblsizedb};
            TextPage *page = textPage(member);
            return EditCommands::Box{page->textBox(), page->fontLabel(), page->sizeLabel()};
        },
        this, this);
    for (int member : {1, 2, 3, 4, 5, 6, 9})
        m_edit->watchMouse(member, m_menus->popup());
    for (int page = 1; page <= 6; ++page) {
        connect(textPage(page)->fontButton(), &QPushButton::clicked, this, [this, page] { m_edit->font(page); });
        connect(textPage(page)->indentButton(), &QPushButton::clicked, this, [this, page] { m_edit->indent(page); });
        connect(textPage(page)->colourButton(), &QPushButton::clicked, this, [this, page] { m_edit->colour(page); });
    }
    connect(m_database->m_cmdfontdb, &QPushButton::clicked, this, [this] { m_edit->font(databasePage); });
    connect(m_database->m_cmdindentdb, &QPushButton::clicked, this, [this] { m_edit->indent(databasePage); });
    connect(m_database->m_cmdcolourdb, &QPushButton::clicked, this, [this] { m_edit->colour(databasePage); });

    const std::pair<const char *, void (EditCommands::*)(int)> entries[] = {
        {"mnueditundo", &EditCommands::undo},   {"mnueditcut", &EditCommands::cut},
        {"mnueditcopy", &EditCommands::copy},   {"mnueditpaste", &EditCommands::paste},
        {"mnueditselall", &EditCommands::selectAll}, {"mnufileprint", &EditCommands::print},
        {"mnupopundo", &EditCommands::undo},    {"mnupopcut", &EditCommands::cut},
        {"mnupopcopy", &EditCommands::copy},    {"mnupoppaste", &EditCommands::paste},
        {"mnupopselall", &EditCommands::selectAll}, {"mnupopprint", &EditCommands::print},
    };
    for (const auto &[name, command] : entries) {
        auto member = command;
        connect(m_menus->action(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, member] { runEditFamily(member); });
    }
}

void MainWindow::connectDatabase()
{
    m_db = new DatabaseController(m_database, m_services, DatabaseController::defaultPath(m_services.state.startDir), this);
    connect(m_db, &DatabaseController::recordCountTextChanged, this,
            [this](const QString &text) { m_status->setPanelText(2, text); });
    connect(m_db, &DatabaseController::databaseUnavailable, this, [this] { setDatabaseUnavailable(true); });
    const auto applyState = [this](const RecordCommandState &state) {
        m_menus->action(QStringLiteral("mnuDataSave"))->setEnabled(state.saveEnabled);
        m_toolbar->buttonByKey(QStringLiteral("Save"))->setEnabled(state.saveEnabled);
        m_menus->action(QStringLiteral("mnuDataAdd"))->setEnabled(state.addEnabled);
        m_toolbar->buttonByKey(QStringLiteral("AddNew"))->setEnabled(state.addEnabled);
        m_menus->action(QStringLiteral("mnuDataDelete"))->setEnabled(state.deleteEnabled);
        QAction *remove = m_toolbar->buttonByKey(QStringLiteral("Delete"));
        remove->setEnabled(state.deleteEnabled);
        remove->setToolTip(state.deleteButtonToolTip);
    };
    connect(m_db, &DatabaseController::commandStateChanged, this, applyState);
    applyState(m_db->commandState());
    using Command = DatabaseController::Command;
    const std::pair<const char *, Command> entries[] = {{"mnuDataUndo", Command::Undo},
                                                        {"mnuDataAdd", Command::Add},
                                                        {"mnuDataDelete", Command::Delete},
                                                        {"mnuDataSave", Command::Save}};
    for (const auto &[name, command] : entries) {
        const Command which = command;
        connect(m_menus->action(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, which] { m_db->runFromMenu(which); });
    }

    m_finder = new RecordFinder(m_database, m_db, m_services.prompts, m_services.errors,
                                {this, m_menus->action(QStringLiteral("mnuDataFind")),
                                 m_toolbar->buttonByKey(QStringLiteral("Find")),
                                 {m_toolbar->buttonByKey(QStringLiteral("First")), m_toolbar->buttonByKey(QStringLiteral("Pre")),
                                  m_toolbar->buttonByKey(QStringLiteral("Next")), m_toolbar->buttonByKey(QStringLiteral("Last"))}},
                                this);
    connect(m_finder, &RecordFinder::helpRequested, this, &MainWindow::helpRequested);
    connect(m_menus->action(QStringLiteral("mnuDataFind")), &QAction::triggered, m_finder, &RecordFinder::openFromMenu);

    m_selection = new DatabaseSelection(
        *m_db, m_services, m_services.store, [this] { m_services.terminator.terminateNow(); },
        [this] { return m_setup->m_chkBackupReminder->isChecked() ? 1 : 0; }, this, this);
    connect(m_selection, &DatabaseSelection::databaseUnavailable, this, [this] { setDatabaseUnavailable(true); });
    connect(m_selection, &DatabaseSelection::helpRequested, this, &MainWindow::helpRequested);
    connect(m_database->m_imgdbhelp, &QToolButton::clicked, this, [this] { Q_EMIT helpRequested(1, 2); });
    connect(m_database->m_Image3, &QToolButton::clicked, this, [this] { Q_EMIT helpRequested(1, 22); });
    connect(m_menus->action(QStringLiteral("mnuDataBackUp")), &QAction::triggered, m_selection,
            &DatabaseSelection::backupFromMenu);
    connect(m_menus->action(QStringLiteral("mnuLastBackup")), &QAction::triggered, m_selection,
            &DatabaseSelection::showLastBackupDate);
    // The maintenance dialog, also when the question at start is not asked.
    connect(m_menus->action(QStringLiteral("mnuDataMaintDialog")), &QAction::triggered, m_selection,
            &DatabaseSelection::showMaintenance);
    QAction *askAtStart = m_menus->action(QStringLiteral("mnuAskAtStart"));
    askAtStart->setChecked(m_selection->asksAtStart());
    connect(askAtStart, &QAction::toggled, m_selection, &DatabaseSelection::setAskAtStart);
    connect(m_selection, &DatabaseSelection::askAtStartChanged, askAtStart, &QAction::setChecked);
}

bool MainWindow::queryUnload()
{
    return m_db->queryUnload();
}

void MainWindow::runEditFamily(void (EditCommands::*command)(int))
{
    const int member = EditCommands::memberFor(m_currentPage);
    if (member == 0)
        return;
    if (member <= 6)
        pageBox(member);
    (m_edit->*command)(member);
}

void MainWindow::resetEventCounter()
{
    QLineEdit *start = m_eventCounter->startCount();
    if (start->text().isEmpty()) {
        m_services.state.eventCount = 0;
        showEventCounter(0);
        return;
    }
    try {
        const qint32 counter = EventLines::counterForStart(start->text());
        m_services.state.eventCount = counter;
        start->clear();
        // Shows the number the next event line will carry.
        m_eventCounter->counter()->setText(QString::number(qint64(counter) + 1));
    } catch (const RuntimeError &error) {
        m_services.errors.report(error);
    }
}

void MainWindow::showEventCounter(qint32 counter)
{
    m_eventCounter->counter()->setText(QString::number(counter));
}

void MainWindow::parkFocus()
{
    m_setup->m_cmdfoc->setFocus();
}

void MainWindow::chooseBarLayout(bool horizontal)
{
    (horizontal ? m_setup->m_opthorizontal : m_setup->m_optvertical)->setChecked(true);
}

bool MainWindow::isSavePositionTicked() const
{
    return m_setup->m_chkSaveNewPos->isChecked();
}

void MainWindow::settingsSaved()
{
    m_db->pickLists()->clearPickListsChanged();
    const QSignalBlocker block(m_setup->m_chkSaveNewPos);
    m_setup->m_chkSaveNewPos->setChecked(false);
}

void MainWindow::showTemplate(const QString &text)
{
    m_templateBox->setPlainText(text);
}

QString MainWindow::snippetCode() const
{
    return m_database->m_RichTextBox8->toPlainText();
}

BarInsertions::EventTexts MainWindow::eventTexts() const
{
    return {m_eventCounter->eventText()->text(), m_eventLines->lineOne()->text(), m_eventLines->lineTwo()->text(),
            m_eventLines->lineAuto()->text(), m_eventLines->trailer()->text()};
}

QString MainWindow::pageText(int page) const
{
    return m_services.pages.plainText(page);
}

void MainWindow::followSaveState()
{
    const auto apply = [this] {
        const ChangeTracker &t = m_services.tracker;
        const bool settings = t.isEnabled(ChangeTracker::Group::Settings);
        const bool text = t.isEnabled(ChangeTracker::Group::Text);
        const bool both = t.isEnabled(ChangeTracker::Group::Both);
        m_menus->action(QStringLiteral("mnusavetabs"))->setEnabled(settings);
        m_menus->action(QStringLiteral("mnufilesave"))->setEnabled(text);
        m_menus->action(QStringLiteral("mnuSaveBoth"))->setEnabled(both);
        m_toolbar->button(3)->setEnabled(settings);
        m_toolbar->button(4)->setEnabled(text);
        m_toolbar->button(5)->setEnabled(both);
        m_status->setPanelText(1, t.panelText());
        m_status->setReminderToolTip(t.panelToolTip());
    };
    connect(&m_services.tracker, &ChangeTracker::saveStateChanged, this, apply);
    apply();
}

void MainWindow::runSteps(const std::vector<std::function<void()>> &steps)
{
    for (const auto &step : steps) {
        try {
            step();
        } catch (const RuntimeError &error) {
            if (!m_services.state.displayErrorMsg)
                return;
            m_services.errors.report(error);
        }
    }
}

void MainWindow::showBackupReminder()
{
    SettingsValues &settings = m_services.settings;
    const QDate today = m_services.clock.today();
    QString text = settings.value(QStringLiteral("BackDate"));
    if (text.trimmed().isEmpty()) {
        text = ValueConversion::fromDate(today);
        settings.setValue(QStringLiteral("BackDate"), text);
    }
    const auto lastBackup = ValueConversion::toDate(text, today);
    if (!lastBackup) {
        // An unreadable date counts as today, so it is written back sound.
        settings.setValue(QStringLiteral("BackDate"), ValueConversion::fromDate(today));
        throw RuntimeError(ErrorNumber::TypeMismatch, QCoreApplication::translate("RuntimeError", "Type mismatch"));
    }
    if (settings.backupRem == 1 && today >= lastBackup->addDays(DatabaseSelection::reminderDays))
        m_services.prompts.inform(Prompts::Icon::Information, tr("Back-up Reminder"),
                                  tr("Your last Database back-up was on") + crlf
                                      + lastBackup->toString(QStringLiteral("MM/dd/yyyy")) + crlf + crlf
                                      + tr("Please backup your database soon."));
}

PageTextEdit *MainWindow::pageBox(int page)
{
    if (!m_pageShown[std::size_t(page - 1)])
        showPage(page);
    return textPage(page)->textBox();
}

void MainWindow::showPage(int page)
{
    m_pageShown[std::size_t(page - 1)] = true;
    PageTextEdit *box = textPage(page)->textBox();
    box->showDocument(m_services.pages.document(page));
    box->setReadOnly(m_services.pages.isReadOnly(page));
}

void MainWindow::load()
{
    const SettingsValues &settings = m_services.settings;
    SetupPage *s = m_setup;
    DatabasePage *d = m_database;
    // Filling the controls selects options, which count as changes. A window
    // loaded again later must neither invent unsaved settings nor forget
    // those made from the Button Bar while it was unloaded.
    const int unsavedBefore = m_services.state.loading ? 0 : m_services.tracker.settingsChanged();
    runSteps({
        [this] {
            resize(Twips::toPixels(9100), Twips::toPixels(6600));
            WindowPlacement::centerForm(this);
        },
        [this] { showBackupReminder(); },
        // A backup made from the maintenance dialog stores the switch as loaded.
        [this] { setFromSetting(QStringLiteral("chkBackupReminder"), QStringLiteral("BackupRem")); },
        [this] { m_selection->selectDatabase(); },
        // Set-Up page options and texts
        [this] { setFromSetting(QStringLiteral("optvertical"), QStringLiteral("ISVertical")); },
        [this] { setFromSetting(QStringLiteral("opthorizontal"), QStringLiteral("ISHorizontal")); },
        [this] { setFromSetting(QStringLiteral("optautooff"), QStringLiteral("AutoOff")); },
        [this] { setFromSetting(QStringLiteral("optautoon"), QStringLiteral("AutoOn")); },
        [this] { setFromSetting(QStringLiteral("opterron"), QStringLiteral("ErrorOn")); },
        [this] { setFromSetting(QStringLiteral("opterroff"), QStringLiteral("ErrorOff")); },
        [this] { setFromSetting(QStringLiteral("txtopenprog"), QStringLiteral("OpenProgram")); },
        [this] {
            for (int page = 1; page <= 6; ++page) {
                setFromSetting(QStringLiteral("txttab%1name").arg(page), SettingsTable::tabNameKey(page));
                setFromSetting(QStringLiteral("txttab%1tool").arg(page), SettingsTable::tabToolKey(page));
            }
        },
        [this] { setFromSetting(QStringLiteral("optnottop"), QStringLiteral("NotOnTop")); },
        [this] { setFromSetting(QStringLiteral("optontop"), QStringLiteral("OnTopOnOff")); },
        // The program opened automatically, at every load of the window
        [this, &settings] {
            m_autoStart->openAtLoad(settings.value(QStringLiteral("OpenProgram")),
                                    ValueConversion::toBoolean(settings.value(QStringLiteral("AutoOn"))));
        },
        // Font labels
        [this] {
            for (int member : {1, 2, 3, 4, 5, 6, 9})
                m_edit->showFontLabels(member);
        },
        // Database field captions and pick lists
        [this, d, &settings] {
            for (int i = 1; i <= 4; ++i)
                setFromSetting(QStringLiteral("txtfun%1").arg(i), QStringLiteral("Fun") + SettingsTable::numberWord(i));
            for (int list = 1; list <= 2; ++list)
                for (int i = 1; i <= 15; ++i)
                    setFromSetting(QStringLiteral("txtlist%1%2").arg(list).arg(i), QStringLiteral("List%1%2").arg(list).arg(i));
            for (int list = 1; list <= 2; ++list) {
                QComboBox *combo = list == 1 ? d->m_cmb1db : d->m_cmb2db;
                for (int i = 1; i <= 15; ++i) {
                    const QString entry = settings.value(QStringLiteral("List%1%2").arg(list).arg(i));
                    if (!entry.isEmpty())
                        combo->addItem(entry);
                }
            }
        },
        // Insertion target
        [this] { setFromSetting(QStringLiteral("optVB"), QStringLiteral("UseVB")); },
        [this, s, &settings] {
            WidgetFactory::setOption(s->m_optOtherProg, settings.useOther);
            s->m_cmbOtherProgWin->setCurrentText(settings.value(QStringLiteral("OtherProgWin")));
            s->m_lblothertext->setText(settings.value(QStringLiteral("OtherProgWin")));
            s->m_cmbOtherProgName->setCurrentText(settings.value(QStringLiteral("OtherProgName")));
            s->m_lblothername->setText(settings.value(QStringLiteral("OtherProgName")));
            for (int i = 1; i <= 6; ++i) {
                setFromSetting(QStringLiteral("txtOtherPrg%1").arg(i), QStringLiteral("OtherProg") + SettingsTable::numberWord(i));
                setFromSetting(QStringLiteral("txtOtherText%1").arg(i), QStringLiteral("OtherText") + SettingsTable::numberWord(i));
                setFromSetting(QStringLiteral("cmbOtherKeys%1").arg(i), QStringLiteral("OtherKeys") + SettingsTable::numberWord(i));
            }
            for (int i = 1; i <= 6; ++i) {
                s->m_cmbOtherProgName->addItem(settings.value(QStringLiteral("OtherProg") + SettingsTable::numberWord(i)));
                s->m_cmbOtherProgWin->addItem(settings.value(QStringLiteral("OtherText") + SettingsTable::numberWord(i)));
            }
            // Adding items must not replace the shown destination.
            s->m_cmbOtherProgName->setCurrentText(settings.value(QStringLiteral("OtherProgName")));
            s->m_cmbOtherProgWin->setCurrentText(settings.value(QStringLiteral("OtherProgWin")));
        },
        [this] { setFromSetting(QStringLiteral("optLastActive"), QStringLiteral("UseLastActive")); },
        // Event lines
        [this] {
            setFromSetting(QStringLiteral("txtEvent"), QStringLiteral("Event"));
            setFromSetting(QStringLiteral("txtAutoTrailer"), QStringLiteral("Trailer"));
            setFromSetting(QStringLiteral("txtLineAuto"), QStringLiteral("LineAuto"));
            setFromSetting(QStringLiteral("txtLineOne"), QStringLiteral("LineOne"));
            setFromSetting(QStringLiteral("txtLineTwo"), QStringLiteral("LineTwo"));
            m_eventCounter->counter()->setText(QString::number(m_services.state.eventCount));
        },
        // Find panel
        [this] { m_finder->loadPanel(); },
        [this] { m_currentPage = 1; },
        [this] { setFromSetting(QStringLiteral("chkEventON"), QStringLiteral("EventOn")); },
        [this] { setFromSetting(QStringLiteral("chkEventTwo"), QStringLiteral("EventTwo")); },
        [this] {
            for (QCheckBox *box : {m_eventCounter->eventSwitch(), m_eventLines->eventSwitch()})
                if (!box->isChecked())
                    box->setText(tr("Event OFF"));
        },
        // The pages are read by the program, and shown in their boxes when
        // they are to be seen; the boxes lay themselves out when resized.
        [this] { m_currentPage = m_tabs->currentIndex() + 1; },
        [this, unsavedBefore] { m_services.tracker.setSettingsChanged(unsavedBefore); },
        [this] { m_status->setPanelText(3, tr("Tab - %1").arg(m_currentPage)); },
        [this] {
            m_services.tracker.disableAllSave();
            m_services.tracker.updateSaveReminder();
        },
        [this] { m_db->positionAtLoad(); },
    });
}

void MainWindow::collectSettings(SettingsValues &values) const
{
    for (const SettingDef &def : SettingsTable::all())
        if (!def.control.isEmpty())
            values.setValue(def.key, SettingsForm::value(control(def.control)));
}

void MainWindow::selectTab(int page)
{
    if (m_tabs->currentIndex() == page - 1)
        onTabSelected(page);
    else
        m_tabs->setCurrentIndex(page - 1);
}

void MainWindow::onTabSelected(int page)
{
    m_currentPage = page;
    m_setup->m_cmdfoc->setFocus();
    if (page == databasePage && m_databaseUnavailable) {
        {
            const QSignalBlocker block(m_tabs);
            m_tabs->setCurrentIndex(0);
        }
        m_status->setPanelText(3, tr("Tab - 1 "));
        m_currentPage = 1;
        m_services.prompts.inform(Prompts::Icon::Information, tr("Database Load Error"),
                                  tr("Database is not available") + crlf + tr("Selecting Tab 1"));
        return;
    }
    if (page == setupPage || page == templatePage)
        disableEdit();
    else
        enableEdit();
    const bool database = page == databasePage;
    m_menus->menu(QStringLiteral("mnuData"))->setEnabled(database);
    m_toolbar->showDatabaseGroup(database);
    m_status->setPanelText(3, tr("Tab - %1").arg(m_tabs->tabText(page - 1)));
}

void MainWindow::disableEdit()
{
    m_toolbar->setEditEnabled(false);
    m_menus->menu(QStringLiteral("mnuedit"))->setEnabled(false);
}

void MainWindow::enableEdit()
{
    m_toolbar->setEditEnabled(true);
    m_menus->menu(QStringLiteral("mnuedit"))->setEnabled(true);
}

void MainWindow::closeProgramSetup()
{
    m_setup->m_cmdfoc->setFocus();
    m_setup->m_picset1->hide();
    if (m_services.tracker.settingsChanged() >= 1) {
        m_services.tracker.updateSaveReminder();
        m_services.prompts.inform(Prompts::Icon::Information, tr("Reminder"),
                                  tr("Remember to Save Settings."));
    }
}

void MainWindow::onToolbarButton(const QString &key)
{
    if (m_db->runToolbarButton(key) || m_finder->runToolbarButton(key))
        return;
    if (key == QLatin1String("Misc201")) {
        Q_EMIT buttonBarFocusRequested();
        hide();
    } else if (key == QLatin1String("Wrench")) {
        Q_EMIT saveSettingsRequested();
        activateWindow();
    } else if (key == QLatin1String("Note12")) {
        Q_EMIT saveTextFromToolbarRequested();
    } else if (key == QLatin1String("SaveAll")) {
        Q_EMIT saveBothRequested();
    } else if (key == QLatin1String("Help")) {
        Q_EMIT helpRequested(15, 0);
    } else if (key == QLatin1String("Undo")) {
        runEditFamily(&EditCommands::undo);
    } else if (key == QLatin1String("SelAll")) {
        runEditFamily(&EditCommands::selectAll);
    } else if (key == QLatin1String("Copy")) {
        runEditFamily(&EditCommands::copy);
    } else if (key == QLatin1String("Cut")) {
        runEditFamily(&EditCommands::cut);
    } else if (key == QLatin1String("Paste")) {
        runEditFamily(&EditCommands::paste);
    } else if (key == QLatin1String("Print")) {
        runEditFamily(&EditCommands::print);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!queryUnload()) {
        event->ignore();
        return;
    }
    // Closing the frame unloads the window; the next use loads it afresh from
    // the settings in memory and the page files. While something is unsaved
    // it is only hidden, so the unsaved edits are kept for saving.
    const ChangeTracker &t = m_services.tracker;
    if (t.settingsChanged() >= 1 || t.textChanged() >= 1) {
        event->ignore();
        hide();
        return;
    }
    event->accept();
    Q_EMIT unloadRequested();
}
