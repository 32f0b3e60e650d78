// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program as a user sees it, in each of its states: no
// button, label, check box or option button is smaller than its text needs,
// and none sticks out of the panel that holds it or lies over another. Runs
// at scale 1 and, as further tests, at QT_SCALE_FACTOR=2 and in German. With
// KODALIN_LAYOUT_PICTURES naming a folder, a picture of each window state is
// saved there.
#include "app/translations.h"
#include "controls.h"
#include "programrun.h"
#include "gui/bar/buttonbar.h"
#include "gui/database/databasepage.h"
#include "gui/database/maintenancedialog.h"
#include "gui/dialogs/busydialog.h"
#include "gui/dialogs/savelistwindow.h"
#include "gui/help/aboutbox.h"
#include "gui/help/browserwindow.h"
#include "gui/help/helpviewer.h"
#include "gui/main/maintoolbar.h"
#include "gui/main/mainwindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace {
// What a control's text (and icon) needs. A picture that scales with its
// label needs nothing; a push button needs its text inside its frame (the
// padding and the minimum width some styles add are only looks).
QSize needed(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->hasScaledContents())
            return QSize();
        if (label->wordWrap())
            return QSize(0, label->heightForWidth(label->width()));
        return label->minimumSizeHint();
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        if (button->text().isEmpty())
            return QSize();
        QSize content = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (!button->icon().isNull())
            content.rwidth() += button->iconSize().width() + 4;
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return content + QSize(2 * frame, 2 * frame);
    }
    if (qobject_cast<QAbstractButton *>(widget))
        return widget->sizeHint();
    return QSize();
}

QString describe(QWidget *widget)
{
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    return QStringLiteral("%1 (%2 \"%3\")")
        .arg(widget->objectName().isEmpty() ? QStringLiteral("unnamed") : widget->objectName(),
             QString::fromLatin1(widget->metaObject()->className()), text.left(40));
}

bool insideScrollArea(QWidget *widget, QWidget *window)
{
    for (QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<QAbstractScrollArea *>(w))
            return true;
    return false;
}

// A control the user reads or types into (a caption-less focus holder
// shows nothing).
bool showsSomething(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return !label->text().isEmpty() || label->pixmap().isNull() == false;
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return !button->text().isEmpty() || !button->icon().isNull() || qobject_cast<QCheckBox *>(button)
               || qobject_cast<QRadioButton *>(button);
    return qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
           || qobject_cast<QAbstractScrollArea *>(widget);
}

// Hidden under a panel laid over it (the other programs' set-up box, the
// blank panel of a find).
bool isCovered(QWidget *widget, QWidget *window)
{
    QWidget *top = window->childAt(widget->mapTo(window, widget->rect().center()));
    return top && top != widget && !widget->isAncestorOf(top);
}

// One of the two lies on a panel laid over the other on purpose: an opaque
// panel stacked above the other's branch.
bool overlaidOnPurpose(QWidget *a, QWidget *b)
{
    // The branches of a and b below their nearest common ancestor.
    QWidget *branchA = a;
    while (branchA->parentWidget() && !branchA->parentWidget()->isAncestorOf(b))
        branchA = branchA->parentWidget();
    QWidget *branchB = b;
    while (branchB->parentWidget() != branchA->parentWidget())
        branchB = branchB->parentWidget();
    const QObjectList &siblings = branchA->parentWidget()->children();
    QWidget *upper = siblings.indexOf(branchA) > siblings.indexOf(branchB) ? branchA : branchB;
    return upper->autoFillBackground();
}

// The problems of one window, one line each.
QStringList undersized(QWidget *window)
{
    QStringList problems;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->window() != window || !widget->isVisible())
            continue;
        if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLabel *>(widget))
            continue;
        const QSize need = needed(widget);
        if (widget->width() < need.width() || widget->height() < need.height())
            problems << QStringLiteral("%1 is %2x%3, needs %4x%5")
                            .arg(describe(widget))
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(need.width())
                            .arg(need.height());
        if (insideScrollArea(widget, window))
            continue;
        // Wholly inside every panel that holds it, up to the window.
        for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            const QRect inParent = QRect(widget->mapTo(parent, QPoint(0, 0)), widget->size());
            if (!parent->rect().contains(inParent)) {
                problems << QStringLiteral("%1 sticks out of %2").arg(describe(widget), describe(parent));
                break;
            }
            if (parent == window)
                break;
        }
    }
    // No toolbar hides buttons behind its overflow arrow.
    for (QToolBar *toolbar : window->findChildren<QToolBar *>()) {
        auto *more = toolbar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
        if (more && more->isVisible())
            problems << QStringLiteral("%1 hides buttons behind its overflow arrow").arg(describe(toolbar));
    }
    // No two controls lie over each other (a panel laid over others on
    // purpose hides what is below it).
    QList<QWidget *> shown;
    for (QWidget *widget : widgets)
        if (widget->window() == window && widget->isVisible() && showsSomething(widget)
            && !insideScrollArea(widget, window) && !qobject_cast<QComboBox *>(widget->parentWidget())
            && !isCovered(widget, window))
            shown << widget;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget *a = shown.at(i);
            QWidget *b = shown.at(j);
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || overlaidOnPurpose(a, b))
                continue;
            const QRect ra(a->mapTo(window, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(window, QPoint(0, 0)), b->size());
            if (ra.intersects(rb))
                problems << QStringLiteral("%1 overlaps %2").arg(describe(a), describe(b));
        }
    return problems;
}
} // namespace

static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

class TestWindowLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void buttonBar_data();
    void buttonBar();
    void mainWindow_data();
    void mainWindow();
    void otherWindows_data();
    void otherWindows();

private:
    void check(QWidget *window, const QString &state);

    std::optional<Translations> m_translations;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramRun> m_run;
};

void TestWindowLayout::initTestCase()
{
    // The program's icon, as start-up sets it: the bar shows it.
    initIconResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kodalin.png")));
    // In the language the environment asks for: German texts are longer.
    m_translations.emplace();
}

void TestWindowLayout::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!qEnvironmentVariableIsEmpty("KODALIN_LAYOUT_PICTURES")) {
        // Something to look at on the first page.
        QFile page(m_dir->filePath("Tab1.txt"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern DejaVu Sans Mono;}"
                   "{\\f1\\fswiss DejaVu Sans;}}{\\colortbl ;\\red0\\green96\\blue160;}"
                   "\\pard\\f1\\fs20 {\\b\\cf1 Header comment}\\par\\f0 \\par ' Author:\\par ' Date:\\par "
                   "' Purpose:\\par}");
    }
    m_run = std::make_unique<ProgramRun>(m_dir->filePath("Kodalin.ini"), m_dir->path());
    m_run->prompts.answerAlways(QStringLiteral("Datenbankwartung"), Prompts::Answer::Yes);
    QVERIFY(m_run->start());
}

void TestWindowLayout::cleanup()
{
    m_run.reset();
}

void TestWindowLayout::check(QWidget *window, const QString &state)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const QString folder = qEnvironmentVariable("KODALIN_LAYOUT_PICTURES");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QString name = state;
        name.remove(QLatin1Char(',')).replace(QLatin1Char(' '), QLatin1Char('-'));
        window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
    const QStringList problems = undersized(window);
    if (!problems.isEmpty())
        QFAIL(qPrintable(state + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
}

void TestWindowLayout::buttonBar_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("caption");
    QTest::newRow("horizontal") << true << "Tab 1";
    QTest::newRow("vertical") << false << "Tab 1";
    // Five of the widest letters, the most a caption holds.
    QTest::newRow("horizontal, wide captions") << true << "WWWWW";
    QTest::newRow("vertical, wide captions") << false << "WWWWW";
}

void TestWindowLayout::buttonBar()
{
    QFETCH(bool, horizontal);
    QFETCH(QString, caption);
    MainWindow *window = m_run->program.mainWindow();
    window->chooseBarLayout(horizontal);
    for (int page = 1; page <= 6; ++page)
        control<QLineEdit>(window, QStringLiteral("txttab%1name").arg(page))->setText(caption);
    check(m_run->program.buttonBar(), QStringLiteral("bar %1").arg(QTest::currentDataTag()));
}

void TestWindowLayout::mainWindow_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("state");
    for (int page = 1; page <= 9; ++page)
        QTest::addRow("page %d", page) << page << QString();
    QTest::newRow("set-up box open") << 7 << "program set-up";
    QTest::newRow("error frame shown") << 7 << "error frame";
    QTest::newRow("find open from toolbar") << 9 << "find toolbar";
    QTest::newRow("find open from menu") << 9 << "find menu";
    QTest::newRow("pick lists") << 9 << "pick lists";
}

void TestWindowLayout::mainWindow()
{
    QFETCH(int, page);
    QFETCH(QString, state);
    m_run->program.goSetup();
    MainWindow *window = m_run->program.mainWindow();
    window->selectTab(page);
    if (state == "program set-up") {
        control<QPushButton>(window, "cmdopenset")->click();
    } else if (state == "error frame") {
        QTest::mouseDClick(control<QLabel>(window, "Label21"), Qt::LeftButton);
    } else if (state == "find toolbar") {
        window->toolbar()->buttonByKey("Find")->trigger();
    } else if (state == "find menu") {
        control<QAction>(window, "mnuDataFind")->trigger();
    } else if (state == "pick lists") {
        control<QPushButton>(window, "Command3")->click();
    }
    check(window, QStringLiteral("main %1").arg(QTest::currentDataTag()));
}

void TestWindowLayout::otherWindows_data()
{
    QTest::addColumn<QString>("which");
    for (const char *which : {"about", "splash", "maintenance", "help", "browser", "save list", "busy"})
        QTest::newRow(which) << which;
}

void TestWindowLayout::otherWindows()
{
    QFETCH(QString, which);
    std::unique_ptr<QWidget> window;
    if (which == "about" || which == "splash") {
        auto about = std::make_unique<AboutBox>(m_run->program.state().versionText, m_run->prompts);
        if (which == "about")
            about->prepareForMenu();
        else
            about->makeSplash();
        window = std::move(about);
    } else if (which == "maintenance") {
        window = std::make_unique<MaintenanceDialog>("12/12/2026", [] {});
    } else if (which == "help") {
        auto help = std::make_unique<HelpViewer>();
        help->request(15, 0);
        window = std::move(help);
    } else if (which == "browser") {
        window = std::make_unique<BrowserWindow>();
    } else if (which == "save list") {
        window = std::make_unique<SaveListWindow>();
    } else {
        window = std::make_unique<BusyDialog>(QStringLiteral("Checking the database..."), true);
    }
    check(window.get(), which);
}

QTEST_MAIN(TestWindowLayout)
#include "test_windowlayout.moc"
