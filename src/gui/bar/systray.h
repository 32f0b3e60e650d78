// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tray/systraymodel.h"

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <QVector>

class QAction;
class QMenu;

// The tray icon component (object name "frmSysTray"): one icon in the
// desktop's notification area with a tooltip, the icon's mouse actions
// reported as events, and a pop-up menu whose items the owner adds at run
// time. The icon is in the tray from construction until destruction.
//
// Without a tray host (offscreen, or an X11 desktop that runs none) the
// component works all the same: menu, tooltip, events through
// receiveMouseMessage(); isTrayAvailable() says whether a tray is there. A
// tray host that starts later picks the icon up by itself.
class SysTray : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ToolTip READ ToolTip WRITE setToolTip)
    Q_PROPERTY(QIcon IconHandle READ IconHandle WRITE setIconHandle)
    Q_PROPERTY(int DefaultMenuIndex READ DefaultMenuIndex WRITE setDefaultMenuIndex)

public:
    explicit SysTray(QObject *parent = nullptr);
    ~SysTray() override;

    // At most 63 characters are kept; the rest is cut.
    QString ToolTip() const;
    void setToolTip(const QString &text);

    QIcon IconHandle() const { return m_iconHandle; }
    void setIconHandle(const QIcon &icon);

    // Returns the item's index: 0, 1, 2, ... in order of adding. A caption
    // "-" makes a separator line.
    int AddMenuItem(const QString &caption, const QString &key = QString(), bool isDefault = false);
    // Outside the menu nothing changes.
    void EnableMenuItem(int index, bool enabled);
    // Above 0 the following items' captions and keys move one place down and
    // the last item goes; 0 only empties the first caption. Returns the index
    // acted on, -1 when it lies outside the menu.
    int RemoveMenuItem(int index);

    int DefaultMenuIndex() const { return m_model.defaultMenuIndex(); }
    // Outside the menu the default falls back to 0.
    void setDefaultMenuIndex(int index);

    // Pops the menu up at the mouse with the default item in bold. Returns at
    // once; a chosen item arrives as MenuClick.
    void ShowMenu();

    // Whether the desktop runs a tray host right now.
    static bool isTrayAvailable();
    // Whether the tray host is a StatusNotifierItem host on the session bus
    // (not an X11 tray).
    static bool hasStatusNotifierHost();
    // Whether the icon really sits in a tray (a host runs and took it).
    bool isIconInTray() const;

    // Which tray mouse messages a Qt tray activation stands for.
    static QVector<int> messagesFor(QSystemTrayIcon::ActivationReason reason);

    QMenu *menu() const { return m_menu; }
    const SysTrayModel &model() const { return m_model; }

public Q_SLOTS:
    // The tray's notification: a mouse message number (512 move, 513..518
    // left/right down, up, double click); others raise nothing.
    void receiveMouseMessage(int message);
    // The same, delivered as a mouse-move x coordinate in twips.
    void receiveMouseMoveTwips(int xTwips);

Q_SIGNALS:
    void SysTrayMouseDown(int button);
    void SysTrayMouseUp(int button);
    void SysTrayMouseMove();
    void SysTrayDoubleClick(int button);
    void MenuClick(int index, const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void raise(const SysTrayModel::Notification &notification);
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void onItemTriggered(int index);
    void syncMenu();
    static QIcon startIcon();

    SysTrayModel m_model;
    QIcon m_iconHandle;
    QSystemTrayIcon *m_icon;
    QMenu *m_menu;
    QVector<QAction *> m_items;
    // Set while the icon or the menu is inside its own event handling, where
    // the owner may drop this component (the tray's "Exit" does).
    int m_dispatchDepth = 0;
};
