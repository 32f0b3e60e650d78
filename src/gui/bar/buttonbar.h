// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "gui/bar/systray.h"

#include <array>
#include <functional>
#include <optional>

class ChangeTracker;
class EventSwitches;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class RotatedLabel;


// The Button Bar: one button per text page and the template image, a menu
// with the everyday commands, laid out horizontally or vertically, dragged
// by its background.
class ButtonBar : public QMainWindow
{
    Q_OBJECT
public:
    ButtonBar(ChangeTracker &tracker, EventSwitches &switches, QWidget *parent = nullptr);

    QPushButton *pageButton(int page) const { return m_pageButtons[std::size_t(page - 1)]; }
    QLabel *image() const { return m_image; }
    QMenu *popupMenu() const { return m_popup; }
    // The tray icon; none while the bar is closing.
    SysTray *tray() const { return m_tray; }
    // Shows the bar and brings it to the front.
    void bringToFront();
    QAction *action(const QString &name) const { return m_actions.value(name); }

    void setPageCaption(int page, const QString &caption);
    void setPageToolTip(int page, const QString &toolTip);
    void setDestinationName(const QString &name);
    void applyHorizontalLayout();
    void applyVerticalLayout();
    void applyLayout(bool horizontal);
    bool isHorizontal() const { return m_horizontal; }

    // Made topmost when it loads (and by forceToTop); the entry "O&n Top"
    // shows it.
    void setOnTop(bool onTop);
    bool isOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
    // Topmost now, at the recorded position, which becomes the saved one.
    void forceToTop();

    // Positions in twips: the recorded one follows the bar, the saved one is
    // what the next settings save writes.
    void setRecordedPosition(QPoint twips) { m_recordedPosition = twips; }
    QPoint recordedPosition() const { return m_recordedPosition; }
    QPoint savedPosition() const { return m_savedPosition; }
    void copyRecordedToSaved() { m_savedPosition = m_recordedPosition; }
    void moveToRecordedPosition();
    // The recorded position in pixels: where the bar goes.
    QPoint recordedPixelPosition() const;
    // Records where the bar is; counts a change for each edge that left the
    // saved position while the "Save Pos?" box is ticked.
    void recordPosition();
    // Where the window system shows the bar, for a desktop where the bar
    // cannot learn it itself (sway moves a native Wayland window without
    // telling it where to); none: the bar's own position.
    void setPositionSource(std::function<std::optional<QPoint>()> source) { m_positionSource = std::move(source); }
    // Records the position the source tells, if it tells one.
    bool recordPositionFromSource();

    void setSavePositionTicked(std::function<bool()> ticked) { m_savePositionTicked = std::move(ticked); }
    // Decides whether a close request ends the program (true) or is refused.
    void setCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }

Q_SIGNALS:
    void setupRequested();
    void mainWindowRequested();
    // The tray's "Pick and Insert...".
    void pickerRequested();
    void saveSettingsRequested();
    void saveTextRequested();
    void saveBothRequested();
    void exitRequested();
    void layoutRequested(bool horizontal);
    void pageButtonClicked(int page);
    void templateClicked();
    void eventResetRequested();
    void helpRequested(int command);
    void aboutRequested();
    // The bar has appeared on the screen (again), managed by the window manager.
    void appeared();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addEntry(const QString &caption, const QString &name);
    void buildMenus();
    void followSaveState();
    void followEventSwitches();
    void openPopup(const QPoint &globalPosition);
    void fitToHeight();
    // 600 x 360 twips, larger where a caption needs more room.
    QSize pageButtonSize() const;
    void recordPositionAt(const QPoint &shown);
    void createTray();
    void onTrayMenuClick(int index, const QString &key);

    ChangeTracker &m_tracker;
    EventSwitches &m_switches;
    bool m_appearing = false; // shown, not yet on the screen
    QWidget *m_background;
    std::array<QPushButton *, 6> m_pageButtons{};
    QLabel *m_image;
    QPushButton *m_focusHolder;
    RotatedLabel *m_rotated;
    QMenu *m_popup = nullptr;
    QPointer<SysTray> m_tray;
    QAction *m_fileMenu = nullptr;
    QAction *m_orvaneMenu = nullptr;
    QHash<QString, QAction *> m_actions;
    bool m_horizontal = true;
    QPoint m_recordedPosition{100, 100};
    QPoint m_savedPosition{100, 100};
    std::function<bool()> m_savePositionTicked;
    std::function<std::optional<QPoint>()> m_positionSource;
    bool m_positionFromSource = false; // the source has answered: mouse moves do not move the bar
    std::function<bool()> m_closeHandler;
};
