// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/bar/systray.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QStyle>

SysTray::SysTray(QObject *parent)
    : QObject(parent)
    , m_model(QCoreApplication::applicationName())
    , m_iconHandle(startIcon())
    , m_icon(new QSystemTrayIcon(this))
    , m_menu(new QMenu)
{
    setObjectName(QStringLiteral("frmSysTray"));

    // The menu is only ever a pop-up; it has no parent widget, so it is ours
    // to release.
    m_menu->setObjectName(QStringLiteral("mnuPopup"));
    m_menu->setTitle(QStringLiteral("&Popup"));
    syncMenu();

    m_icon->setObjectName(QStringLiteral("frmSysTrayIcon"));
    m_icon->setIcon(m_iconHandle);
    m_icon->setToolTip(m_model.toolTip());
    // No context menu on the tray icon itself: a right click is reported as
    // an event and the owner decides whether to call ShowMenu. A
    // StatusNotifierItem host (the trays of Wayland desktops: swaybar,
    // waybar, KDE's) is different: Qt's icon there is an item on the session
    // bus, and hosts that show menus themselves take the menu from there
    // (and then send no right click); the others send the right click.
    if (hasStatusNotifierHost())
        m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &SysTray::onActivated);
    // Qt's tray forwards a resting mouse to the icon object as a ToolTip event.
    m_icon->installEventFilter(this);
    m_icon->show();
}

SysTray::~SysTray()
{
    if (m_dispatchDepth == 0) {
        m_icon->hide();
        delete m_icon;
        delete m_menu;
        return;
    }
    // Dropped from inside a click on the icon or the menu: both are still
    // running their own event handling, so they go once it has returned. The
    // icon leaves the tray with them.
    m_icon->removeEventFilter(this);
    m_icon->setParent(nullptr);
    m_icon->deleteLater();
    m_menu->deleteLater();
}

QString SysTray::ToolTip() const
{
    return m_model.toolTip();
}

void SysTray::setToolTip(const QString &text)
{
    if (m_model.setToolTip(text))
        m_icon->setToolTip(m_model.toolTip());
}

void SysTray::setIconHandle(const QIcon &icon)
{
    if (icon.cacheKey() == m_iconHandle.cacheKey())
        return;
    m_iconHandle = icon;
    m_icon->setIcon(m_iconHandle);
}

int SysTray::AddMenuItem(const QString &caption, const QString &key, bool isDefault)
{
    const int index = m_model.addMenuItem(caption, key, isDefault);
    syncMenu();
    return index;
}

void SysTray::EnableMenuItem(int index, bool enabled)
{
    if (m_model.enableMenuItem(index, enabled))
        syncMenu();
}

int SysTray::RemoveMenuItem(int index)
{
    const int result = m_model.removeMenuItem(index);
    if (result >= 0)
        syncMenu();
    return result;
}

void SysTray::setDefaultMenuIndex(int index)
{
    m_model.setDefaultMenuIndex(index);
}

void SysTray::ShowMenu()
{
    // The default index is never negative, so an item is shown as default
    // whenever it still exists (removals can leave the index behind).
    const int shown = m_model.shownDefaultIndex();
    for (int i = 0; i < m_items.size(); ++i) {
        QFont font = m_items[i]->font();
        font.setBold(i == shown);
        m_items[i]->setFont(font);
    }
    m_menu->setDefaultAction(shown >= 0 ? m_items[shown] : nullptr);
    // An empty pop-up would be a stray frame on the screen.
    if (!m_model.hasVisibleItem())
        return;
    m_menu->popup(QCursor::pos());
}

bool SysTray::isTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool SysTray::hasStatusNotifierHost()
{
    // Qt asks the same when it makes its icon, and then puts it on the bus
    // instead of into an X11 tray.
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(watcher))
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage answer = bus.call(ask, QDBus::Block, 2000);
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
           && answer.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool SysTray::isIconInTray() const
{
    return isTrayAvailable() && m_icon->isVisible() && !m_icon->geometry().isEmpty();
}

// Qt reports a finished gesture on the icon; the component's events follow
// the tray's message sequence for the same gesture:
//   Trigger      (left click)          -> left down, left up
//   DoubleClick  (left double click)   -> left double click, left up
//                                         (the first click came as Trigger)
//   Context      (right click)         -> right down, right up
//   MiddleClick                        -> middle down, middle up: no event
//   Unknown                            -> nothing
QVector<int> SysTray::messagesFor(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return {SysTrayModel::LeftButtonDown, SysTrayModel::LeftButtonUp};
    case QSystemTrayIcon::DoubleClick:
        return {SysTrayModel::LeftButtonDoubleClick, SysTrayModel::LeftButtonUp};
    case QSystemTrayIcon::Context:
        return {SysTrayModel::RightButtonDown, SysTrayModel::RightButtonUp};
    case QSystemTrayIcon::MiddleClick:
        return {SysTrayModel::MiddleButtonDown, SysTrayModel::MiddleButtonUp};
    case QSystemTrayIcon::Unknown:
        break;
    }
    return {};
}

void SysTray::receiveMouseMessage(int message)
{
    if (const auto notification = SysTrayModel::decodeMessage(message))
        raise(*notification);
}

void SysTray::receiveMouseMoveTwips(int xTwips)
{
    if (const auto notification = SysTrayModel::decodeTwips(xTwips))
        raise(*notification);
}

bool SysTray::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_icon && event->type() == QEvent::ToolTip) {
        QPointer<SysTray> self(this);
        ++m_dispatchDepth;
        receiveMouseMessage(SysTrayModel::MouseMove);
        if (!self)
            return false;
        --m_dispatchDepth;
    }
    return QObject::eventFilter(watched, event); // the tip still shows
}

void SysTray::raise(const SysTrayModel::Notification &notification)
{
    switch (notification.event) {
    case SysTrayModel::TrayEvent::MouseDown:
        Q_EMIT SysTrayMouseDown(notification.button);
        break;
    case SysTrayModel::TrayEvent::MouseUp:
        Q_EMIT SysTrayMouseUp(notification.button);
        break;
    case SysTrayModel::TrayEvent::MouseMove:
        Q_EMIT SysTrayMouseMove();
        break;
    case SysTrayModel::TrayEvent::DoubleClick:
        Q_EMIT SysTrayDoubleClick(notification.button);
        break;
    }
}

void SysTray::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    QPointer<SysTray> self(this);
    ++m_dispatchDepth;
    for (int message : messagesFor(reason)) {
        receiveMouseMessage(message);
        if (!self)
            return; // the owner dropped us; the icon goes once its handler returns
    }
    --m_dispatchDepth;
}

void SysTray::onItemTriggered(int index)
{
    if (!m_model.isWithinMenu(index))
        return;
    // The key is read at click time: removals move keys between elements.
    const QString key = m_model.item(index).key;
    QPointer<SysTray> self(this);
    ++m_dispatchDepth;
    Q_EMIT MenuClick(index, key);
    if (self)
        --m_dispatchDepth;
}

void SysTray::syncMenu()
{
    while (m_items.size() > m_model.elementCount())
        delete m_items.takeLast();
    while (m_items.size() < m_model.elementCount()) {
        const int index = int(m_items.size());
        auto *action = new QAction(m_menu);
        action->setObjectName(QStringLiteral("mnuSysTray%1").arg(index));
        connect(action, &QAction::triggered, this, [this, index] { onItemTriggered(index); });
        m_menu->addAction(action);
        m_items.append(action);
    }
    for (int i = 0; i < m_items.size(); ++i) {
        const SysTrayModel::MenuItem &item = m_model.item(i);
        QAction *action = m_items[i];
        action->setSeparator(item.isSeparator());
        action->setText(item.isSeparator() ? QString() : item.caption);
        action->setData(item.key);
        action->setVisible(item.visible);
        action->setEnabled(item.enabled);
    }
}

QIcon SysTray::startIcon()
{
    // The owner sets its own icon at once; until then the program's window
    // icon, or a stock one so the tray never shows an empty slot.
    const QIcon windowIcon = QApplication::windowIcon();
    if (!windowIcon.isNull())
        return windowIcon;
    return QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
}
