#include "app/program.h"

#include "app/pagefiles.h"
#include "app/waiter.h"
#include "bar/buttonbar.h"
#include "insert/template.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/terminator.h"
#include "settings/settingstable.h"
#include "settings/valueconversion.h"
#include "ui/aboutbox.h"
#include "ui/mainwindow.h"
#include "ui/pagetextedit.h"
#include "ui/savelistwindow.h"
#include "ui/textpage.h"
#include "ui/setuppage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>

namespace {
// Shows the busy pointer for as long as it lives.
struct BusyCursor
{
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
}

Program::Program(const Seams &seams, QObject *parent)
    : QObject(parent)
    , m_seams(seams)
    , m_tracker(m_state)
    , m_errors(seams.prompts, m_state)
    , m_settingsIo(seams.store, m_errors)
    , m_services{m_state, m_settings, m_tracker, seams.prompts, seams.dialogs, seams.clock, m_errors}
    , m_saveCommands(m_tracker, *this)
    , m_exit(m_tracker, seams.prompts, seams.terminator, *this)
{
}

Program::~Program()
{
    delete m_mainWindow.data();
    delete m_bar;
}

bool Program::main()
{
    try {
        m_state.displayErrorMsg = true;
        m_state.versionText = AppState::versionTextValue;
        m_tracker.resetCounters();
        m_state.startDir = QDir::currentPath();
        m_state.eventCount = 0;
        m_state.todayDate = m_seams.clock.today();
        m_state.startStamp = m_state.todayDate.toString(QStringLiteral("MMdd"));
        m_state.loading = true;

        m_settingsIo.firstStartCheck(m_state.todayDate);
        m_settingsIo.loadSettings(m_settings);

        m_template = Template::text();
        mainWindow()->templateBox()->setPlainText(m_template);

        m_tracker.showNothingUnsaved();
        m_tracker.resetCounters();
        m_tracker.clearPageModified();

        mainWindow()->hide();
        loadButtonBar();
        m_tracker.setSettingsChanged(0);
        showSplash();
        m_bar->show();
        m_state.loading = false;
        return true;
    } catch (const RuntimeError &error) {
        m_errors.report(error);
        return false;
    }
}

MainWindow *Program::mainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = new MainWindow(m_services);
        wireMainWindow(m_mainWindow);
        m_mainWindow->load();
    }
    return m_mainWindow;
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
        if (!m_bar)
            return;
        if (horizontal)
            m_bar->applyHorizontalLayout();
        else
            m_bar->applyVerticalLayout();
    });
    connect(window, &MainWindow::savePositionClicked, this, [this] {
        if (m_bar)
            m_bar->copyRecordedToSaved();
    });
}

void Program::loadButtonBar()
{
    m_bar = new ButtonBar(m_tracker);
    const auto twips = [this](const char *key) {
        bool ok = false;
        const int value = m_settings.value(QString::fromLatin1(key)).trimmed().toInt(&ok);
        return ok ? value : 100;
    };
    m_bar->setRecordedPosition(twips("OpenLeft"), twips("OpenTop"));
    m_bar->copyRecordedToSaved();
    bool horizontal = true;
    try {
        horizontal = ValueConversion::toBoolean(m_settings.value(QStringLiteral("ISHorizontal")));
    } catch (const RuntimeError &error) {
        m_errors.report(error);
    }
    if (horizontal)
        m_bar->applyHorizontalLayout();
    else
        m_bar->applyVerticalLayout();
    m_bar->move(m_bar->savedPosition() / 15);
    for (int page = 1; page <= 6; ++page) {
        m_bar->setPageToolTip(page, m_settings.value(SettingsTable::tabToolKey(page)));
        m_bar->setPageCaption(page, m_settings.value(SettingsTable::tabNameKey(page)));
    }

    connect(m_bar, &ButtonBar::setupRequested, this, &Program::goSetup);
    connect(m_bar, &ButtonBar::mainWindowRequested, this, &Program::goSetup);
    connect(m_bar, &ButtonBar::saveSettingsRequested, this, [this] { m_saveCommands.saveSettings(); });
    connect(m_bar, &ButtonBar::saveTextRequested, this, [this] { m_saveCommands.saveText(); });
    connect(m_bar, &ButtonBar::saveBothRequested, this, [this] { m_saveCommands.saveBoth(); });
    connect(m_bar, &ButtonBar::layoutRequested, this, [this](bool horizontal) {
        if (horizontal)
            m_tracker.countSettingsChange();
        // Selecting the option on the main window applies the layout and counts.
        SetupPage *setup = mainWindow()->setupPageWidget();
        if (horizontal) {
            setup->opthorizontal->setChecked(true);
            m_bar->applyHorizontalLayout();
        } else {
            setup->optvertical->setChecked(true);
            m_bar->applyVerticalLayout();
        }
    });
    connect(m_bar, &ButtonBar::exitRequested, this, [this] {
        if (m_exit.exitCommand())
            m_bar->close();
    });
    m_bar->setCloseHandler([this] { return m_exit.closeSequence() == ExitSequence::Outcome::Ended; });
}

void Program::goSetup()
{
    MainWindow *window = mainWindow();
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void Program::showSplash()
{
    BusyCursor busy;
    AboutBox splash(m_state.versionText);
    splash.makeSplash();
    splash.show();
    Waiter(m_seams.clock).wait(4);
}

bool Program::saveSettings()
{
    MainWindow *window = mainWindow();
    try {
        BusyCursor busy;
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
    {
        // Clearing the box is part of the save, not a change of its own.
        QCheckBox *savePosition = window->setupPageWidget()->chkSaveNewPos;
        const QSignalBlocker block(savePosition);
        savePosition->setChecked(false);
    }
    m_seams.prompts.inform(Prompts::Icon::Information, programTitle, QStringLiteral("Settings Saved"));
    return true;
}

bool Program::saveTextFiles()
{
    MainWindow *window = mainWindow();
    SaveListWindow list;
    list.show();
    BusyCursor busy;
    const PageFiles files(m_state.startDir);
    for (int page = 1; page <= ChangeTracker::pageCount; ++page) {
        if (!m_tracker.pageModified(page))
            continue;
        try {
            files.save(page, *window->textPage(page)->textBox()->document());
        } catch (const RuntimeError &error) {
            // Pages after the failing one are not written; every flag stays
            // set so the next save tries them again.
            list.hide();
            qWarning("Kodalin: %s", qPrintable(error.description()));
            m_seams.prompts.inform(Prompts::Icon::Exclamation, QStringLiteral("Error!"),
                                   QStringLiteral("Error encountered during Text Save."));
            return false;
        }
    }
    for (int page = 1; page <= ChangeTracker::pageCount; ++page)
        if (m_tracker.pageModified(page))
            list.list()->addItem(QStringLiteral("Text %1 ").arg(page));
    Waiter(m_seams.clock).wait(3);
    m_tracker.setTextChanged(0);
    list.hide();
    m_tracker.clearPageModified();
    list.list()->clear();
    return true;
}
