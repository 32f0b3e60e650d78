#include "bar/buttonbar.h"

#include "app/changetracker.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace {
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}
}

ButtonBar::ButtonBar(ChangeTracker &tracker, QWidget *parent)
    : QMainWindow(parent)
    , m_tracker(tracker)
{
    setObjectName(QStringLiteral("frmBBOnTop"));
    setWindowIcon(QApplication::windowIcon());
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("BarBackground"));
    setCentralWidget(central);

    m_image = new QLabel(central);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setToolTip(QStringLiteral("Inserts Orvane's Comments and Error Handler"));
    m_image->setScaledContents(true);
    m_image->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
    for (int page = 1; page <= 6; ++page) {
        auto *button = new QPushButton(central);
        button->setObjectName(QStringLiteral("cmdtab%1").arg(page));
        connect(button, &QPushButton::clicked, this, [this, page] { Q_EMIT pageButtonClicked(page); });
        m_pageButtons[std::size_t(page - 1)] = button;
    }
    m_focusHolder = new QPushButton(central);
    m_focusHolder->setObjectName(QStringLiteral("cmdfoc1"));
    m_focusHolder->resize(Twips::toPixels(200), Twips::toPixels(210));
    m_rotated = new QLabel(QStringLiteral("K\no\nd\na\nl\ni\nn"), central);
    m_rotated->setObjectName(QStringLiteral("Rotext1"));
    m_rotated->setAlignment(Qt::AlignHCenter);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("mnupopup"));
    connect(addEntry(QStringLiteral("&Set-Up Screen"), QStringLiteral("mnufilesetup")), &QAction::triggered, this,
            &ButtonBar::setupRequested);
    m_popup->addSeparator();
    connect(addEntry(QStringLiteral("Sa&ve  Settings"), QStringLiteral("mnusaveset")), &QAction::triggered, this,
            &ButtonBar::saveSettingsRequested);
    connect(addEntry(QStringLiteral("Sav&e  Text"), QStringLiteral("mnuSaveText")), &QAction::triggered, this,
            &ButtonBar::saveTextRequested);
    connect(addEntry(QStringLiteral("Save &Both"), QStringLiteral("mnuSaveBoth")), &QAction::triggered, this,
            &ButtonBar::saveBothRequested);
    m_popup->addSeparator();
    connect(addEntry(QStringLiteral("E&xit"), QStringLiteral("mnuFileExit")), &QAction::triggered, this,
            &ButtonBar::exitRequested);
    m_popup->addSeparator();
    QAction *horizontal = addEntry(QStringLiteral("Hori&zontal"), QStringLiteral("mnuhorizontal"));
    QAction *vertical = addEntry(QStringLiteral("Ver&tical"), QStringLiteral("mnuvertical"));
    horizontal->setCheckable(true);
    vertical->setCheckable(true);
    connect(horizontal, &QAction::triggered, this, [this] { Q_EMIT layoutRequested(true); });
    connect(vertical, &QAction::triggered, this, [this] { Q_EMIT layoutRequested(false); });
    QAction *onTop = addEntry(QStringLiteral("O&n Top"), QStringLiteral("mnuontop"));
    onTop->setCheckable(true);
    onTop->setEnabled(false);

    QMenu *menus = menuBar()->addMenu(QStringLiteral("&File      "));
    menus->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    connect(menus, &QMenu::aboutToShow, this, [this, menus] {
        // The File menu shows the pop-up menu's entries.
        menus->clear();
        menus->addActions(m_popup->actions());
    });
    m_orvaneMenu = menuBar()->addAction(QStringLiteral("Kodalin  "));
    m_orvaneMenu->setObjectName(QStringLiteral("mnuorvane"));
    connect(m_orvaneMenu, &QAction::triggered, this, &ButtonBar::mainWindowRequested);

    followSaveState();
    applyHorizontalLayout();
}

QAction *ButtonBar::addEntry(const QString &caption, const QString &name)
{
    QAction *action = m_popup->addAction(caption);
    action->setObjectName(name);
    m_actions.insert(name, action);
    return action;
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

void ButtonBar::setPageCaption(int page, const QString &caption)
{
    pageButton(page)->setText(caption);
}

void ButtonBar::setPageToolTip(int page, const QString &toolTip)
{
    pageButton(page)->setToolTip(toolTip);
}

void ButtonBar::applyHorizontalLayout()
{
    m_horizontal = true;
    m_actions.value(QStringLiteral("mnuhorizontal"))->setChecked(true);
    m_actions.value(QStringLiteral("mnuvertical"))->setChecked(false);
    setWindowTitle(QString());
    m_orvaneMenu->setVisible(true);
    m_image->setGeometry(twipsRect(120, 0, 600, 350));
    for (int i = 0; i < 6; ++i)
        m_pageButtons[std::size_t(i)]->setGeometry(twipsRect(840 + 720 * i, 0, 600, 360));
    m_focusHolder->hide();
    m_rotated->hide();
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(Twips::toPixels(5250), Twips::toPixels(675) + menuHeight);
}

void ButtonBar::applyVerticalLayout()
{
    m_horizontal = false;
    m_actions.value(QStringLiteral("mnuvertical"))->setChecked(true);
    m_actions.value(QStringLiteral("mnuhorizontal"))->setChecked(false);
    m_image->setGeometry(twipsRect(20, 0, 600, 350));
    m_focusHolder->move(Twips::toPixels(80), Twips::toPixels(500));
    for (int i = 0; i < 6; ++i)
        m_pageButtons[std::size_t(i)]->setGeometry(twipsRect(20, 480 + 480 * i, 600, 360));
    m_rotated->setGeometry(twipsRect(20, 3900, 600, 3000));
    m_rotated->show();
    setWindowTitle(QStringLiteral("Orvane"));
    m_orvaneMenu->setVisible(false);
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(Twips::toPixels(720), Twips::toPixels(7200) + menuHeight);
}

void ButtonBar::setRecordedPosition(int left, int top)
{
    m_recordedPosition = QPoint(left, top);
}

void ButtonBar::closeEvent(QCloseEvent *event)
{
    if (m_closeHandler && !m_closeHandler()) {
        event->ignore();
        return;
    }
    event->accept();
}

void ButtonBar::contextMenuEvent(QContextMenuEvent *event)
{
    m_popup->popup(event->globalPos());
}
