// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/bar/buttonbar.h"

#include "core/state/changetracker.h"
#include "gui/bar/systray.h"
#include "core/insert/eventswitches.h"
#include "gui/bar/rotatedlabel.h"
#include "core/state/twips.h"
#include "gui/main/themeicons.h"
#include "gui/main/widgetfactory.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

namespace {
// The blanks push the program's name along the horizontal bar's menu.
QString fileCaption()
{
    return QCoreApplication::translate("ButtonBar", "&File") + QString(6, QLatin1Char(' '));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}
}

ButtonBar::ButtonBar(ChangeTracker &tracker, EventSwitches &switches, QWidget *parent)
    : QMainWindow(parent)
    , m_tracker(tracker)
    , m_switches(switches)
    , m_background(new QWidget(this))
{
    setObjectName(QStringLiteral("frmBBOnTop"));
    // A slim tool window: the window manager adds no title bar or frame, and
    // taskbars usually leave it out (the tray icon brings it back). It is
    // dragged by its background.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowIcon(QApplication::windowIcon());
    m_background->setObjectName(QStringLiteral("BarBackground"));
    m_background->setMouseTracking(true);
    m_background->installEventFilter(this);
    setCentralWidget(m_background);

    m_image = new QLabel(m_background);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setToolTip(tr("Inserts Orvane's Comments and Error Handler"));
    m_image->setAccessibleName(tr("Inserts Orvane's Comments and Error Handler"));
    m_image->setScaledContents(true);
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_FileIcon)
                                                          : QApplication::windowIcon();
    m_image->setPixmap(icon.pixmap(64, 64));
    m_image->installEventFilter(this);
    for (int page = 1; page <= 6; ++page) {
        auto *button = new QPushButton(m_background);
        button->setObjectName(QStringLiteral("cmdtab%1").arg(page));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, page] { Q_EMIT pageButtonClicked(page); });
        m_pageButtons[std::size_t(page - 1)] = button;
    }
    m_focusHolder = WidgetFactory::focusHolder(m_background, QStringLiteral("cmdfoc1"));
    m_focusHolder->resize(Twips::toPixels(200), Twips::toPixels(210));
    // The program's name running up the vertical bar.
    m_rotated = new RotatedLabel(QStringLiteral("Kodalin"), m_background);
    m_rotated->setObjectName(QStringLiteral("Rotext1"));
    m_rotated->setFont(QFont(QStringLiteral("Arial")));

    createTray();
    buildMenus();
    followSaveState();
    followEventSwitches();
    applyHorizontalLayout();
}

void ButtonBar::createTray()
{
    m_tray = new SysTray(this);
    m_tray->AddMenuItem(tr("Open Kodalin"), QStringLiteral("open"), true);
    m_tray->AddMenuItem(tr("Stay on top"), QStringLiteral("Top"));
    m_tray->AddMenuItem(QStringLiteral("-"));
    m_tray->AddMenuItem(tr("Open Set-up Screen"), QStringLiteral("Setup"));
    m_tray->AddMenuItem(tr("Pick and Insert..."), QStringLiteral("pick"));
    m_tray->AddMenuItem(QStringLiteral("-"));
    m_tray->AddMenuItem(tr("Exit Kodalin"), QStringLiteral("close"));
    m_tray->setToolTip(QStringLiteral("Kodalin"));
    m_tray->setIconHandle(windowIcon());
    connect(m_tray, &SysTray::MenuClick, this, &ButtonBar::onTrayMenuClick);
    connect(m_tray, &SysTray::SysTrayDoubleClick, this, &ButtonBar::bringToFront);
    connect(m_tray, &SysTray::SysTrayMouseDown, this, [this](int button) {
        if (button == SysTrayModel::RightButton && m_tray)
            m_tray->ShowMenu();
    });
}

void ButtonBar::onTrayMenuClick(int, const QString &key)
{
    if (key == QLatin1String("open"))
        bringToFront();
    else if (key == QLatin1String("Top"))
        forceToTop();
    else if (key == QLatin1String("Setup"))
        Q_EMIT setupRequested();
    else if (key == QLatin1String("pick"))
        Q_EMIT pickerRequested();
    else if (key == QLatin1String("close"))
        // After the tray's own event handling: closing drops the tray.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void ButtonBar::bringToFront()
{
    showNormal();
    raise();
    activateWindow();
}

QAction *ButtonBar::addEntry(const QString &caption, const QString &name)
{
    QAction *action = m_popup->addAction(caption);
    action->setObjectName(name);
    m_actions.insert(name, action);
    return action;
}

void ButtonBar::buildMenus()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("mnupopup"));
    connect(addEntry(tr("&Set-Up Screen"), QStringLiteral("mnufilesetup")), &QAction::triggered, this,
            &ButtonBar::setupRequested);
    m_actions.value(QStringLiteral("mnufilesetup"))->setIcon(ThemeIcons::icon(QStringLiteral("preferences-system")));
    m_popup->addSeparator();
    connect(addEntry(tr("Sa&ve  Settings"), QStringLiteral("mnusaveset")), &QAction::triggered, this,
            &ButtonBar::saveSettingsRequested);
    connect(addEntry(tr("Sav&e  Text"), QStringLiteral("mnuSaveText")), &QAction::triggered, this,
            &ButtonBar::saveTextRequested);
    connect(addEntry(tr("Save &Both"), QStringLiteral("mnuSaveBoth")), &QAction::triggered, this,
            &ButtonBar::saveBothRequested);
    m_actions.value(QStringLiteral("mnusaveset"))->setIcon(ThemeIcons::icon(QStringLiteral("preferences-system")));
    m_actions.value(QStringLiteral("mnuSaveText"))->setIcon(ThemeIcons::icon(QStringLiteral("document-save")));
    m_actions.value(QStringLiteral("mnuSaveBoth"))->setIcon(ThemeIcons::icon(QStringLiteral("document-save-all")));
    m_popup->addSeparator();
    connect(addEntry(tr("E&xit"), QStringLiteral("mnuFileExit")), &QAction::triggered, this,
            &ButtonBar::exitRequested);
    m_actions.value(QStringLiteral("mnuFileExit"))->setIcon(ThemeIcons::icon(QStringLiteral("application-exit")));
    m_popup->addSeparator();
    QAction *horizontal = addEntry(tr("Hori&zontal"), QStringLiteral("mnuhorizontal"));
    QAction *vertical = addEntry(tr("Ver&tical"), QStringLiteral("mnuvertical"));
    horizontal->setCheckable(true);
    vertical->setCheckable(true);
    connect(horizontal, &QAction::triggered, this, [this] { Q_EMIT layoutRequested(true); });
    connect(vertical, &QAction::triggered, this, [this] { Q_EMIT layoutRequested(false); });
    QAction *onTop = addEntry(tr("O&n Top"), QStringLiteral("mnuontop"));
    onTop->setCheckable(true);
    onTop->setEnabled(false); // shows the state only
    m_popup->addSeparator();
    QMenu *help = m_popup->addMenu(tr("&Help"));
    help->menuAction()->setObjectName(QStringLiteral("mnuhelp"));
    m_actions.insert(QStringLiteral("mnuhelp"), help->menuAction());
    connect(help->addAction(ThemeIcons::icon(QStringLiteral("help-contents")), tr("&Contents")), &QAction::triggered,
            this, [this] { Q_EMIT helpRequested(15); });
    connect(help->addAction(ThemeIcons::icon(QStringLiteral("help-browser")), tr("&Index")), &QAction::triggered, this,
            [this] { Q_EMIT helpRequested(11); });
    connect(help->addAction(ThemeIcons::icon(QStringLiteral("help-about")), tr("&About")), &QAction::triggered, this,
            &ButtonBar::aboutRequested);
    m_popup->addSeparator();
    addEntry(tr("Tab 1 Event OFF"), QStringLiteral("mnuAutoEventOn"));
    addEntry(tr("Tab 1 Event ON"), QStringLiteral("mnuAutoEventOff"));
    addEntry(tr("Tab 2 Event OFF"), QStringLiteral("mnuTabTwoON"));
    addEntry(tr("Tab 2 Event ON"), QStringLiteral("mnuTabTwoOff"));
    connect(addEntry(tr("E&vent Reset"), QStringLiteral("mnuEventReset")), &QAction::triggered, this,
            &ButtonBar::eventResetRequested);
    const auto switchEntry = [this](const char *name, int page, bool on) {
        connect(m_actions.value(QString::fromLatin1(name)), &QAction::triggered, this, [this, page, on] {
            m_tracker.countSettingsChange();
            m_switches.setOn(page, on);
        });
    };
    switchEntry("mnuAutoEventOn", 1, true);
    switchEntry("mnuAutoEventOff", 1, false);
    switchEntry("mnuTabTwoON", 2, true);
    switchEntry("mnuTabTwoOff", 2, false);
    m_popup->addSeparator();
    addEntry(tr("AutoInsert To:"), QStringLiteral("mnuvandai"));
    addEntry(QString(), QStringLiteral("mnuvand"));

    // The menu bar: "&File" opens the pop-up menu, the program's name shows
    // the main window (horizontal layout only).
    QMenu *file = menuBar()->addMenu(fileCaption());
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    m_fileMenu = file->menuAction();
    connect(file, &QMenu::aboutToShow, this, [this, file] {
        file->clear();
        file->addActions(m_popup->actions());
    });
    m_orvaneMenu = menuBar()->addAction(QStringLiteral("Kodalin  "));
    m_orvaneMenu->setObjectName(QStringLiteral("mnuorvane"));
    connect(m_orvaneMenu, &QAction::triggered, this, &ButtonBar::mainWindowRequested);
}

void ButtonBar::followSaveState()
{
    const auto apply = [this] {
        m_actions.value(QStringLiteral("mnusaveset"))->setEnabled(m_tracker.isEnabled(ChangeTracker::Group::Settings));
        m_actions.value(QStringLiteral("mnuSaveText"))->setEnabled(m_tracker.isEnabled(ChangeTracker::Group::Text));
        m_actions.value(QStringLiteral("mnuSaveBoth"))->setEnabled(m_tracker.isEnabled(ChangeTracker::Group::Both));
    };
    connect(&m_tracker, &ChangeTracker::saveStateChanged, this, apply);
    apply();
}

void ButtonBar::followEventSwitches()
{
    const auto apply = [this](int page, bool on) {
        const QString showWhenOff = page == 1 ? QStringLiteral("mnuAutoEventOn") : QStringLiteral("mnuTabTwoON");
        const QString showWhenOn = page == 1 ? QStringLiteral("mnuAutoEventOff") : QStringLiteral("mnuTabTwoOff");
        m_actions.value(showWhenOff)->setVisible(!on);
        m_actions.value(showWhenOn)->setVisible(on);
    };
    connect(&m_switches, &EventSwitches::switched, this, apply);
    apply(1, m_switches.isOn(1));
    apply(2, m_switches.isOn(2));
}

void ButtonBar::setPageCaption(int page, const QString &caption)
{
    pageButton(page)->setText(caption);
    // A caption wider than its button widens the buttons and the bar.
    applyLayout(m_horizontal);
}

QSize ButtonBar::pageButtonSize() const
{
    QSize size(Twips::toPixels(600), Twips::toPixels(360));
    for (const QPushButton *button : m_pageButtons) {
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        size = size.expandedTo(text + QSize(2 * frame + 4, 2 * frame));
    }
    return size;
}

void ButtonBar::setPageToolTip(int page, const QString &toolTip)
{
    pageButton(page)->setToolTip(toolTip);
}

void ButtonBar::setDestinationName(const QString &name)
{
    m_actions.value(QStringLiteral("mnuvand"))->setText(name);
}

void ButtonBar::applyLayout(bool horizontal)
{
    if (horizontal)
        applyHorizontalLayout();
    else
        applyVerticalLayout();
}

void ButtonBar::applyHorizontalLayout()
{
    m_horizontal = true;
    m_actions.value(QStringLiteral("mnuhorizontal"))->setChecked(true);
    m_actions.value(QStringLiteral("mnuvertical"))->setChecked(false);
    setWindowTitle(QString());
    m_fileMenu->setText(fileCaption());
    m_orvaneMenu->setVisible(true);
    m_image->setGeometry(twipsRect(120, 0, 600, 350));
    // 600 twips wide, a step of 720, where the captions fit.
    const QSize button = pageButtonSize();
    const int gap = Twips::toPixels(120);
    int right = 0;
    for (int i = 0; i < 6; ++i) {
        const QRect place(Twips::toPixels(840) + i * (button.width() + gap), 0, button.width(), button.height());
        m_pageButtons[std::size_t(i)]->setGeometry(place);
        right = place.right() + 1;
    }
    m_focusHolder->move(m_image->pos());
    m_focusHolder->stackUnder(m_image); // it only holds the focus
    m_rotated->hide();
    // The whole window, menu bar included; the buttons take the height below it.
    setFixedSize(qMax(Twips::toPixels(5250), right + Twips::toPixels(210)),
                 qMax(Twips::toPixels(675), menuBar()->sizeHint().height() + button.height()));
    fitToHeight();
}

void ButtonBar::applyVerticalLayout()
{
    m_horizontal = false;
    m_actions.value(QStringLiteral("mnuvertical"))->setChecked(true);
    m_actions.value(QStringLiteral("mnuhorizontal"))->setChecked(false);
    m_image->setGeometry(twipsRect(20, 0, 600, 350));
    m_focusHolder->move(Twips::toPixels(80), Twips::toPixels(500));
    m_focusHolder->stackUnder(m_pageButtons[0]); // it only holds the focus
    // 360 twips high, a step of 480, where the captions fit.
    const QSize button = pageButtonSize();
    const int gap = Twips::toPixels(120);
    int bottom = 0;
    for (int i = 0; i < 6; ++i) {
        const QRect place(Twips::toPixels(20), Twips::toPixels(480) + i * (button.height() + gap), button.width(),
                          button.height());
        m_pageButtons[std::size_t(i)]->setGeometry(place);
        bottom = place.bottom() + 1;
    }
    const int nameTop = qMax(Twips::toPixels(3900), bottom + Twips::toPixels(540));
    m_rotated->move(Twips::toPixels(20), nameTop);
    m_rotated->show();
    setWindowTitle(QStringLiteral("Orvane"));
    // Without its blanks "File" fits the narrow menu bar and opens with one
    // click, not from behind the menu bar's overflow button.
    m_fileMenu->setText(fileCaption().trimmed());
    m_orvaneMenu->setVisible(false);
    setFixedSize(qMax(Twips::toPixels(720), button.width() + Twips::toPixels(120)),
                 qMax(Twips::toPixels(7200), nameTop + Twips::toPixels(3300)));
    fitToHeight();
}

void ButtonBar::fitToHeight()
{
    // The menu bar's height depends on the desktop's font; the buttons of the
    // horizontal bar and the vertical name fill whatever is left below it.
    const int height = m_background->height();
    if (m_horizontal) {
        m_image->resize(m_image->width(), height);
        for (QPushButton *button : m_pageButtons)
            button->resize(button->width(), height);
    } else {
        m_rotated->resize(m_pageButtons[0]->width(), qMax(0, height - m_rotated->y()));
    }
}

void ButtonBar::setOnTop(bool onTop)
{
    m_actions.value(QStringLiteral("mnuontop"))->setChecked(onTop);
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        show(); // changing the flag hides the window
}

void ButtonBar::forceToTop()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    moveToRecordedPosition();
    copyRecordedToSaved();
    applyLayout(m_horizontal);
    show();
    raise();
}

void ButtonBar::moveToRecordedPosition()
{
    move(recordedPixelPosition());
}

QPoint ButtonBar::recordedPixelPosition() const
{
    return QPoint(Twips::toPixels(m_recordedPosition.x()), Twips::toPixels(m_recordedPosition.y()));
}

void ButtonBar::recordPosition()
{
    if (!recordPositionFromSource())
        recordPositionAt(pos());
}

bool ButtonBar::recordPositionFromSource()
{
    const std::optional<QPoint> shown = m_positionSource ? m_positionSource() : std::nullopt;
    if (!shown)
        return false;
    m_positionFromSource = true;
    recordPositionAt(*shown);
    return true;
}

void ButtonBar::recordPositionAt(const QPoint &shown)
{
    m_recordedPosition = QPoint(Twips::fromPixels(shown.x()), Twips::fromPixels(shown.y()));
    if (!m_savePositionTicked || !m_savePositionTicked())
        return;
    if (m_recordedPosition.x() != m_savedPosition.x())
        m_tracker.countSettingsChange();
    if (m_recordedPosition.y() != m_savedPosition.y())
        m_tracker.countSettingsChange();
}

void ButtonBar::openPopup(const QPoint &globalPosition)
{
    m_popup->popup(globalPosition);
}

bool ButtonBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && m_appearing && watched == windowHandle() && windowHandle()->isExposed()) {
        m_appearing = false;
        Q_EMIT appeared();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A right press anywhere on the bar opens the menu and inserts nothing.
        if (mouse->button() == Qt::RightButton) {
            openPopup(mouse->globalPosition().toPoint());
            return true;
        }
        // The image takes its press itself, or it would reach the background
        // and start dragging the bar.
        if (watched == m_image && mouse->button() == Qt::LeftButton)
            return true;
        if (watched == m_background && mouse->button() == Qt::LeftButton) {
            recordPosition();
            if (QWindow *window = windowHandle())
                window->startSystemMove();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == m_image) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_image->rect().contains(mouse->position().toPoint())) {
            // The bar takes the focus within itself; asking the window
            // manager to activate it would race with the target's activation.
            m_focusHolder->setFocus(); // the bar takes the focus first
            Q_EMIT templateClicked();
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && watched == m_background && !m_positionFromSource) {
        recordPosition();
    } else if (event->type() == QEvent::Enter && watched == m_background && m_positionFromSource) {
        // The pointer is back over the bar after the window system moved
        // it (it takes the pointer while the bar is dragged).
        recordPosition();
    } else if (event->type() == QEvent::Resize && watched == m_background) {
        fitToHeight();
    }
    return QMainWindow::eventFilter(watched, event);
}

void ButtonBar::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window manager takes requests about a window once it has mapped
    // it, which its first exposure tells. (Changing the on-top flag gives
    // the bar a new window.)
    if (!event->spontaneous() && windowHandle()) {
        m_appearing = true;
        windowHandle()->installEventFilter(this);
    }
}

void ButtonBar::closeEvent(QCloseEvent *event)
{
    // The tray icon goes first, whatever the questions about unsaved work.
    delete m_tray.data();
    if (m_closeHandler && !m_closeHandler()) {
        // Cancelled, or a save failed: the program keeps running with the bar.
        createTray();
        event->ignore();
        return;
    }
    event->accept();
}
