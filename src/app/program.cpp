// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "core/database/searchquery.h"
#include "core/insert/template.h"
#include "core/logging.h"
#include "core/pages/pagefiles.h"
#include "core/settings/settingstable.h"
#include "core/settings/valueconversion.h"
#include "core/state/waiter.h"
#include "gui/bar/buttonbar.h"
#include "gui/dialogs/savelistwindow.h"
#include "gui/help/aboutbox.h"
#include "gui/help/browserwindow.h"
#include "gui/help/helpnotepad.h"
#include "gui/help/helpviewer.h"
#include "gui/main/busycursor.h"
#include "gui/database/databasecontroller.h"
#include "gui/main/mainwindow.h"
#include "gui/picker/pickerwindow.h"
#include "platform/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/prompts.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/terminator.h"

#include <QCursor>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTextDocument>
#include <QWindow>

#include <optional>

Program::Program(const Seams &seams, const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_seams(seams)
    , m_dataFolder(dataFolder)
    , m_tracker(m_state)
    , m_errors(seams.prompts, m_state)
    , m_settingsIo(seams.store, m_errors)
    , m_shellOpener(seams.shell, seams.prompts)
    , m_services{m_state,        m_settings, m_tracker,      seams.prompts, seams.dialogs,
                 seams.clock,    m_errors,   m_target,       *this,         m_switches,
                 seams.desktop,  m_shellOpener, seams.store, seams.terminator, m_pages}
    , m_saveCommands(m_tracker, *this)
    , m_exit(m_tracker, seams.prompts, seams.terminator, *this)
    , m_engine(seams.desktop, seams.prompts, m_state, m_errors, m_target)
    , m_barInsertions(m_engine, m_state, m_switches,
                      {[this](int page) { return m_pages.plainText(page); }, [this] { return eventTexts(); }})
{
    connect(&m_pages, &PageStore::edited, &m_tracker, &ChangeTracker::noteTextEdit);
    // The switches are settings: kept in memory also while no main window
    // holds their check boxes, so a save writes them and a new window shows them.
    connect(&m_switches, &EventSwitches::switched, this, [this](int page, bool on) {
        m_settings.setValue(page == 1 ? QStringLiteral("EventOn") : QStringLiteral("EventTwo"),
                            on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

Program::~Program()
{
    // The windows go before the pages they show.
    m_picker.reset();
    m_mainWindow.reset();
    m_bar.reset();
}

HelpViewer *Program::helpViewer()
{
    if (!m_help)
        m_help = std::make_unique<HelpViewer>();
    return m_help.get();
}

void Program::requestHelp(int command, int topic)
{
    try {
        helpViewer()->request(command, topic);
    } catch (const RuntimeError &error) {
        m_errors.report(error);
    }
}

void Program::showAbout()
{
    QWidget *parent = m_mainWindow && m_mainWindow->isVisible() ? m_mainWindow.get() : nullptr;
    AboutBox about(m_state.versionText, m_seams.prompts, parent);
    about.execFromMenu();
}

void Program::openWebPage(const QString &address)
{
    if (!m_browser)
        m_browser = std::make_unique<BrowserWindow>();
    m_browser->openAt(address);
}

void Program::openNotepad()
{
    if (!m_notepad)
        m_notepad = std::make_unique<HelpNotepad>(m_seams.prompts, m_seams.clock, m_seams.shell, [this] {
            try {
                m_seams.desktop.sendKeys(QStringLiteral("+{INSERT}"), false);
            } catch (const RuntimeError &error) {
                m_errors.report(error);
            }
        });
    m_notepad->open();
}

bool Program::main()
{
    try {
        m_state.displayErrorMsg = true;
        m_state.versionText = AppState::versionTextValue();
        m_tracker.resetCounters();
        m_state.startDir = m_dataFolder;
        m_recovery = std::make_unique<RecoveryKeeper>(m_tracker, m_state.startDir,
                                                      [this](int page) { return m_pages.document(page); });
        m_state.eventCount = 0;
        m_state.todayDate = m_seams.clock.today();
        m_state.startStamp = m_state.todayDate.toString(QStringLiteral("MMdd"));
        m_state.loading = true;

        m_settingsIo.firstStartCheck(m_state.todayDate);
        m_settingsIo.loadSettings(m_settings);
        m_target.loadFrom(m_settings);
        m_state.openProgram = m_settings.value(QStringLiteral("OpenProgram"));
        m_state.autoOn = settingIsTrue("AutoOn");
        m_template = Template::text();

        // The Button Bar needs only the settings: it comes first, and the
        // pages are read after it (continueStart). A click on a page's
        // button before that page has been read waits for that page.
        readPages();
        loadButtonBar();
        for (int page = 1; page <= 2; ++page) {
            const char *key = page == 1 ? "EventOn" : "EventTwo";
            m_switches.setOn(page, m_settings.value(QString::fromLatin1(key)).trimmed() == QLatin1String("1"));
        }
        m_tracker.setSettingsChanged(0);
        m_bar->show();
        // The rest from the event loop, once the bar is on the screen (or,
        // should the window manager never show it, a moment later).
        QTimer::singleShot(barShowsWithinMs, this, &Program::continueStart);
        return true;
    } catch (const RuntimeError &error) {
        m_errors.report(error);
        return false;
    }
}

void Program::readPages()
{
    connect(&m_pages, &PageStore::loaded, this, &Program::finishStart, Qt::UniqueConnection);
    try {
        m_pages.load(PageFiles(m_state.startDir));
    } catch (const RuntimeError &error) {
        // The empty pages of a new folder could not be made; the pages are
        // read (and found missing) all the same.
        m_errors.report(error);
    }
}

void Program::continueStart()
{
    if (m_continued)
        return;
    m_continued = true;
    m_pages.readInBackground(); // while the main window loads
    try {
        // The main window is loaded hidden: its load asks which database to
        // use and opens it.
        mainWindow()->showTemplate(m_template);
        m_tracker.showNothingUnsaved();
        m_tracker.resetCounters();
        m_tracker.clearPageModified();
        mainWindow()->hide();
        m_tracker.setSettingsChanged(0);
    } catch (const RuntimeError &error) {
        m_errors.report(error);
        m_afterLoad.clear();
        Q_EMIT startFailed();
        return;
    }
    m_state.loading = false;
    showSplash();
    // Asked for through the bar while the window loaded, in their order.
    for (const std::function<void()> &action : std::exchange(m_afterLoad, {}))
        action();
}

void Program::finishStart()
{
    if (m_started || !m_splashShown || m_splash || !m_pages.isLoaded())
        return;
    m_started = true;
    const PageStore::LoadReport report = m_pages.report();
    for (const QString &problem : report.problems)
        m_seams.prompts.inform(Prompts::Icon::Exclamation, programTitle, problem);
    if (!report.missing.isEmpty())
        m_seams.prompts.inform(Prompts::Icon::None, programTitle, report.missing.join(crlf));
    offerRecovery();
    Q_EMIT started();
}

bool Program::isLoadingMainWindow() const
{
    return m_continued && m_state.loading;
}

void Program::afterMainWindowLoad(std::function<void()> action)
{
    if (isLoadingMainWindow())
        m_afterLoad.push_back(std::move(action));
    else
        action();
}

MainWindow *Program::mainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = std::make_unique<MainWindow>(m_services);
        wireMainWindow(m_mainWindow.get());
        m_mainWindow->load();
    }
    return m_mainWindow.get();
}

void Program::unloadMainWindow()
{
    // Asked from the window's own close handling: it goes once that is over.
    m_mainWindow.release()->deleteLater();
}

BarInsertions::EventTexts Program::eventTexts() const
{
    if (m_mainWindow)
        return m_mainWindow->eventTexts();
    const auto value = [this](const char *key) { return m_settings.value(QString::fromLatin1(key)); };
    return {value("Event"), value("LineOne"), value("LineTwo"), value("LineAuto"), value("Trailer")};
}

void Program::showEventCounter(qint32 counter)
{
    // A window loaded later shows the counter from the program's state.
    if (m_mainWindow)
        m_mainWindow->showEventCounter(counter);
}

void Program::chooseBarLayout(bool horizontal)
{
    if (m_mainWindow) {
        // Choosing the option counts the change and lays the bar out.
        m_mainWindow->chooseBarLayout(horizontal);
    } else {
        m_settings.setValue(QStringLiteral("ISHorizontal"), horizontal ? QStringLiteral("True") : QStringLiteral("False"));
        m_settings.setValue(QStringLiteral("ISVertical"), horizontal ? QStringLiteral("False") : QStringLiteral("True"));
        m_tracker.countSettingsChange();
    }
    m_bar->applyLayout(horizontal);
}

void Program::wireMainWindow(MainWindow *window)
{
    connect(window, &MainWindow::saveSettingsRequested, this, [this] { m_saveCommands.saveSettings(); });
    connect(window, &MainWindow::saveTextRequested, this, [this] { m_saveCommands.saveText(); });
    connect(window, &MainWindow::saveTextFromToolbarRequested, this, [this] { m_saveCommands.saveTextFromToolbar(); });
    connect(window, &MainWindow::saveBothRequested, this, [this] { m_saveCommands.saveBoth(); });
    connect(window, &MainWindow::buttonBarFocusRequested, this, [this] {
        if (m_bar)
            m_bar->activateWindow();
    });
    connect(window, &MainWindow::pageCaptionChanged, this, [this](int page, const QString &caption) {
        if (m_bar)
            m_bar->setPageCaption(page, caption);
    });
    connect(window, &MainWindow::pageToolTipChanged, this, [this](int page, const QString &toolTip) {
        if (m_bar)
            m_bar->setPageToolTip(page, toolTip);
    });
    connect(window, &MainWindow::barLayoutChosen, this, [this](bool horizontal) {
        if (m_bar)
            m_bar->applyLayout(horizontal);
    });
    connect(window, &MainWindow::savePositionClicked, this, [this] {
        if (m_bar) {
            m_bar->recordPositionFromSource(); // where the window system shows it now
            m_bar->copyRecordedToSaved();
        }
    });
    connect(window, &MainWindow::destinationChanged, this, [this](const QString &name) {
        if (m_bar)
            m_bar->setDestinationName(name);
    });
    connect(window, &MainWindow::autoInsertRequested, this, &Program::autoInsertCurrentPage);
    connect(window, &MainWindow::insertCodeRequested, this, &Program::insertCode);
    connect(window, &MainWindow::helpRequested, this, [this](int command, int topic) { requestHelp(command, topic); });
    connect(window, &MainWindow::homePageRequested, this, [this] { openWebPage(BrowserWindow::homeAddress); });
    connect(window, &MainWindow::faqPageRequested, this, [this] { openWebPage(BrowserWindow::faqAddress); });
    connect(window, &MainWindow::notepadRequested, this, &Program::openNotepad);
    connect(window, &MainWindow::aboutRequested, this, &Program::showAbout);
    connect(window, &MainWindow::unloadRequested, this, &Program::unloadMainWindow);
}

bool Program::settingIsTrue(const char *key)
{
    try {
        return ValueConversion::toBoolean(m_settings.value(QString::fromLatin1(key)));
    } catch (const RuntimeError &error) {
        m_errors.report(error);
        return false;
    }
}

void Program::loadButtonBar()
{
    m_bar = std::make_unique<ButtonBar>(m_tracker, m_switches);
    connectButtonBar();
    // An empty or unreadable stored position is 100 twips.
    const auto twips = [this](const char *key) {
        bool ok = false;
        const int value = m_settings.value(QString::fromLatin1(key)).trimmed().toInt(&ok);
        return ok ? value : 100;
    };
    m_bar->setRecordedPosition(QPoint(twips("OpenLeft"), twips("OpenTop")));
    m_bar->setOnTop(settingIsTrue("OnTopOnOff"));
    m_bar->applyLayout(settingIsTrue("ISHorizontal"));
    m_bar->moveToRecordedPosition();
    m_bar->copyRecordedToSaved();
    for (int page = 1; page <= 6; ++page) {
        m_bar->setPageToolTip(page, m_settings.value(SettingsTable::tabToolKey(page)));
        m_bar->setPageCaption(page, m_settings.value(SettingsTable::tabNameKey(page)));
    }
    m_bar->setDestinationName(m_target.destinationName());
}

void Program::connectButtonBar()
{
    ButtonBar *bar = m_bar.get();
    // While on top, the bar goes with the user from workspace to workspace.
    // (Changing that flag gives the bar a new X window, which only its
    // QWindow knows.)
    connect(bar, &ButtonBar::appeared, this, [this, bar] {
        if (!m_barHasAppeared) {
            m_barHasAppeared = true;
            qCDebug(lcApp, "the Button Bar is up");
            // Queued: the bar is drawn first.
            QMetaObject::invokeMethod(this, &Program::continueStart, Qt::QueuedConnection);
        }
        if (QWindow *window = bar->windowHandle()) {
            m_seams.desktop.setOnAllWorkspaces(window->winId(), bar->isOnTop());
            // Where the window system places windows itself (sway), it
            // puts the bar where the user left it.
            m_seams.desktop.placeOwnWindow(window->winId(), bar->recordedPixelPosition());
        }
    });
    bar->setPositionSource([this, bar]() -> std::optional<QPoint> {
        if (QWindow *window = bar->windowHandle())
            return m_seams.desktop.ownWindowPosition(window->winId());
        return std::nullopt;
    });
    // The bar is usable while the main window loads (and asks which
    // database to open); what needs that window waits until it has loaded.
    connect(bar, &ButtonBar::setupRequested, this, [this] { afterMainWindowLoad([this] { goSetup(); }); });
    connect(bar, &ButtonBar::pickerRequested, this, [this] { afterMainWindowLoad([this] { openPicker(); }); });
    connect(bar, &ButtonBar::mainWindowRequested, this, [this] { afterMainWindowLoad([this] { goSetup(); }); });
    connect(bar, &ButtonBar::saveSettingsRequested, this,
            [this] { afterMainWindowLoad([this] { m_saveCommands.saveSettings(); }); });
    connect(bar, &ButtonBar::saveTextRequested, this,
            [this] { afterMainWindowLoad([this] { m_saveCommands.saveText(); }); });
    connect(bar, &ButtonBar::saveBothRequested, this,
            [this] { afterMainWindowLoad([this] { m_saveCommands.saveBoth(); }); });
    connect(bar, &ButtonBar::layoutRequested, this, [this](bool horizontal) {
        afterMainWindowLoad([this, horizontal] {
            // The bar's horizontal entry counts on its own; either way the
            // option on the main window is selected, which lays the bar out.
            if (horizontal)
                m_tracker.countSettingsChange();
            chooseBarLayout(horizontal);
        });
    });
    connect(bar, &ButtonBar::exitRequested, this, [this] {
        afterMainWindowLoad([this] {
            // An edited snippet record is saved (or the user keeps it) first.
            if (m_mainWindow && !m_mainWindow->queryUnload())
                return;
            if (m_exit.exitCommand())
                m_bar->close();
        });
    });
    connect(bar, &ButtonBar::pageButtonClicked, &m_barInsertions, &BarInsertions::insertPage);
    connect(bar, &ButtonBar::templateClicked, this, [this] { m_barInsertions.insertTemplate(m_template); });
    connect(bar, &ButtonBar::helpRequested, this, [this](int command) { requestHelp(command); });
    connect(bar, &ButtonBar::aboutRequested, this, &Program::showAbout);
    connect(bar, &ButtonBar::eventResetRequested, this, [this] {
        m_state.eventCount = 0;
        showEventCounter(0);
    });
    connect(&m_barInsertions, &BarInsertions::counterChanged, this, &Program::showEventCounter);
    // The box is cleared at every save and not kept in the settings: with
    // no window it is not ticked.
    m_bar->setSavePositionTicked([this] { return m_mainWindow && m_mainWindow->isSavePositionTicked(); });
    m_bar->setCloseHandler([this] {
        // Closed while the main window loads: the exit comes once it has.
        if (isLoadingMainWindow()) {
            afterMainWindowLoad([this] { m_bar->close(); });
            return false;
        }
        if (m_mainWindow && !m_mainWindow->queryUnload())
            return false;
        return m_exit.closeSequence() == ExitSequence::Outcome::Ended;
    });
}

void Program::autoInsertCurrentPage()
{
    MainWindow *window = mainWindow();
    const int page = window->currentPage();
    QString text;
    if (page >= 1 && page <= PageStore::pageCount)
        text = m_pages.plainText(page);
    else if (page == MainWindow::databasePage)
        text = window->snippetCode();
    else
        return;
    window->parkFocus();
    m_engine.autoInsertText(text, InsertionEngine::ReportStyle::MainWindow);
}

bool Program::insertCode()
{
    MainWindow *window = mainWindow();
    window->parkFocus();
    return m_engine.autoInsertText(window->snippetCode(), InsertionEngine::ReportStyle::Bar);
}

void Program::insertOnRequest(const QString &what, const InsertionEngine::OutcomeListener &answer)
{
    const int page = what.toInt();
    const bool isTemplate = what == QLatin1String("template");
    const bool isCode = what == QLatin1String("code");
    if (!isTemplate && !isCode && (page < 1 || page > 6)) {
        answer(tr("there is no page \"%1\".").arg(what));
        return;
    }
    m_engine.tellNextOutcomeTo(answer);
    const bool inserted = isTemplate ? m_barInsertions.insertTemplate(m_template)
                          : isCode   ? insertCode()
                                     : m_barInsertions.insertPage(page);
    // Withdrawn when the request ended before an insertion started (the
    // event counter at its end, another insertion under way); then this
    // answer is the first.
    m_engine.tellNextOutcomeTo({});
    if (inserted)
        answer(QString());
    else
        answer(m_engine.lastFailure().isEmpty() ? tr("the insertion did not take place.") : m_engine.lastFailure());
}

QStringList Program::pageCaptions() const
{
    QStringList captions;
    for (int page = 1; page <= PageStore::pageCount; ++page)
        captions << (m_bar ? m_bar->pageButton(page)->text() : m_settings.value(SettingsTable::tabNameKey(page)));
    return captions;
}

void Program::openPicker()
{
    // A window of its own each time: Qt 6.4 does not activate a window again
    // that was hidden while active (its focus window stays the hidden one).
    if (!m_picker || !m_picker->isVisible()) {
        if (m_picker)
            m_picker.release()->deleteLater(); // it may be inside its own signal
        m_picker = std::make_unique<PickerWindow>([this](const SearchQuery &query) {
            // The snippets are those of the DataBase page's database.
            const SnippetDatabase *database = mainWindow()->database()->database();
            return PickChoices::make(pageCaptions(), database, query, PickerWindow::snippetLimit,
                                     PickerWindow::countCap, QDeadlineTimer(PickerWindow::searchBudgetMs));
        });
        connect(m_picker.get(), &PickerWindow::chosen, this, &Program::insertPicked);
        connect(m_picker.get(), &PickerWindow::cancelled, this, [this] {
            // Back to where the user was, as after an insertion.
            if (const WindowId window = m_seams.desktop.lastActiveWindow()) {
                try {
                    m_seams.desktop.activateWindow(window);
                } catch (const RuntimeError &) {
                    // gone meanwhile: the desktop decides
                }
            }
        });
    }
    m_picker->openAt(QCursor::pos());
    // Where the window system places windows itself (sway), it puts the
    // picker at the pointer, which only it knows there.
    m_seams.desktop.placeOwnWindow(m_picker->winId(), std::nullopt);
    // Asked of the window manager as for a target: a request of the
    // picker's own, after a hotkey that went to another program, could be
    // refused as focus stealing, and the typing would go elsewhere.
    try {
        m_seams.desktop.activateWindow(m_picker->winId());
    } catch (const RuntimeError &error) {
        qCDebug(lcApp, "the picker is shown, but not activated: %s", qPrintable(error.description()));
    }
}

void Program::insertPicked(const PickChoices::Choice &choice)
{
    InsertTarget target = m_target;
    target.useLastActive = true;
    if (choice.kind == PickChoices::Choice::Kind::Page)
        m_barInsertions.insertPageInto(choice.page, target);
    else
        m_engine.autoInsertText(PickChoices::insertionText(choice.code), InsertionEngine::ReportStyle::Bar, target);
}

void Program::goSetup()
{
    MainWindow *window = mainWindow();
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void Program::bringBarToFront()
{
    // Not while an insertion waits for its target: the target keeps the focus.
    if (m_bar && !m_seams.desktop.isBusy())
        m_bar->bringToFront();
}

void Program::showSplash()
{
    // Beside the bar, which is in use meanwhile.
    m_splash = std::make_unique<AboutBox>(m_state.versionText, m_seams.prompts);
    m_splash->makeSplash();
    m_splash->show();
    m_splashShown = true;
    // A click on the splash ends it early.
    Waiter(m_seams.clock).after(
        4, this,
        [this] {
            m_splash.reset();
            finishStart();
        },
        [this] { return m_splash->isHidden(); });
}

bool Program::saveSettings()
{
    // Without the main window every change is in the settings in memory.
    MainWindow *window = m_mainWindow.get();
    try {
        BusyCursor busy;
        if (window)
            window->collectSettings(m_settings);
        const QPoint saved = m_bar ? m_bar->savedPosition() : QPoint(100, 100);
        m_settings.setValue(QStringLiteral("OpenLeft"), QString::number(saved.x()));
        m_settings.setValue(QStringLiteral("OpenTop"), QString::number(saved.y()));
        m_settingsIo.writeAll(m_settings);
    } catch (const RuntimeError &error) {
        m_errors.report(error);
        return false;
    }
    m_tracker.setSettingsChanged(0);
    if (window)
        window->settingsSaved();
    m_seams.prompts.inform(Prompts::Icon::Information, programTitle, tr("Settings Saved"));
    return true;
}

bool Program::saveTextFiles()
{
    SaveListWindow list;
    list.show();
    BusyCursor busy;
    const PageFiles files(m_state.startDir);
    // The edit serial of each page as written: an edit made while the list
    // is shown keeps its page unsaved.
    std::array<std::optional<quint64>, ChangeTracker::pageCount> written{};
    QList<int> listed;
    for (int page = 1; page <= ChangeTracker::pageCount; ++page) {
        if (!m_tracker.pageModified(page))
            continue;
        try {
            const quint64 serial = m_tracker.pageEditSerial(page);
            if (files.save(page, *m_pages.document(page)))
                listed << page;
            written[std::size_t(page - 1)] = serial;
            if (m_recovery)
                m_recovery->pageSaved(page);
        } catch (const RuntimeError &error) {
            // Pages after the failing one are not written; every flag stays
            // set so the next save tries them again.
            list.hide();
            qCWarning(lcPages, "%s", qPrintable(error.description()));
            m_seams.prompts.inform(Prompts::Icon::Exclamation, tr("Error!"), tr("Error encountered during Text Save."));
            return false;
        }
    }
    for (int page : listed)
        list.list()->addItem(tr("Text %1 ").arg(page));
    Waiter(m_seams.clock).wait(3);
    for (int page = 1; page <= ChangeTracker::pageCount; ++page) {
        const auto &serial = written[std::size_t(page - 1)];
        if (serial && *serial == m_tracker.pageEditSerial(page))
            m_tracker.setPageModified(page, false);
    }
    m_tracker.textSaved();
    list.hide();
    list.list()->clear();
    return true;
}

void Program::discardUnsavedText()
{
    if (m_recovery)
        m_recovery->discardAll();
}

bool Program::hasUnsavedWork() const
{
    return m_tracker.settingsChanged() >= 1 || m_tracker.textChanged() >= 1;
}

void Program::keepUnsavedWork()
{
    if (m_recovery)
        m_recovery->writeNow();
}

bool Program::commitSession(bool mayAsk)
{
    if (!hasUnsavedWork())
        return true;
    if (mayAsk) {
        if (m_mainWindow && !m_mainWindow->queryUnload())
            return false;
        if (!m_exit.askBeforeSessionEnd())
            return false;
    }
    keepUnsavedWork();
    return true;
}

void Program::endOnSignal(int signalNumber)
{
    qCInfo(lcApp, "ending on signal %d; unsaved page edits are kept as recovery copies", signalNumber);
    keepUnsavedWork();
    m_seams.terminator.terminateNow();
}

void Program::offerRecovery()
{
    const PageRecovery &copies = m_recovery->files();
    for (int page : copies.pages()) {
        // A page whose file could not be read keeps its copy for a later start.
        if (m_pages.isReadOnly(page))
            continue;
        auto document = std::make_unique<QTextDocument>();
        const PageRecovery::Copy copy = copies.read(page, *document);
        if (!copy.readable)
            continue;
        if (RtfWriter::write(*document) == RtfWriter::write(*m_pages.document(page))) {
            copies.remove(page);
            continue;
        }
        const auto answer = m_seams.prompts.show(
            {Prompts::Icon::Question, Prompts::Buttons::YesNo, 1, tr("Recover Unsaved Text"),
             tr("Page %1 (\"%2\") has changes that were not saved when Kodalin last ended, kept on %3:")
                     .arg(QString::number(page), m_settings.value(SettingsTable::tabNameKey(page)),
                          copy.written.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss")))
                 + crlf + crlf + PageRecovery::preview(document->toPlainText()) + crlf + crlf
                 + tr("Restore them to the page? Yes shows them on the page, unsaved, until you save "
                      "the text. No throws them away.")
                 + crlf
                 + tr("The page file %1 is not changed either way.")
                       .arg(QDir::toNativeSeparators(PageFiles(m_state.startDir).path(page)))});
        if (answer != Prompts::Answer::Yes) {
            copies.remove(page);
            continue;
        }
        m_pages.replace(page, std::move(document));
        m_tracker.setPageModified(page, true);
        m_tracker.setTextChanged(qMax(1, m_tracker.textChanged()));
    }
    m_tracker.updateSaveReminder();
}
