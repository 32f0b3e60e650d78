#pragma once

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class ChangeTracker;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

// The Button Bar: one button per text page and the template image, a menu
// with the everyday commands, laid out horizontally or vertically.
class ButtonBar : public QMainWindow
{
    Q_OBJECT
public:
    explicit ButtonBar(ChangeTracker &tracker, QWidget *parent = nullptr);

    QPushButton *pageButton(int page) const { return m_pageButtons[std::size_t(page - 1)]; }
    QMenu *popupMenu() const { return m_popup; }
    QAction *action(const QString &name) const { return m_actions.value(name); }

    void setPageCaption(int page, const QString &caption);
    void setPageToolTip(int page, const QString &toolTip);
    void applyHorizontalLayout();
    void applyVerticalLayout();
    bool isHorizontal() const { return m_horizontal; }

    // Position in twips: the recorded one follows the bar, the saved one is
    // what the next settings save writes.
    void setRecordedPosition(int left, int top);
    QPoint savedPosition() const { return m_savedPosition; }
    void copyRecordedToSaved() { m_savedPosition = m_recordedPosition; }

    // When false, closing asks nothing of the bar: the owner decides.
    using CloseHandler = std::function<bool()>;
    void setCloseHandler(CloseHandler handler) { m_closeHandler = std::move(handler); }

Q_SIGNALS:
    void setupRequested();
    void mainWindowRequested();
    void saveSettingsRequested();
    void saveTextRequested();
    void saveBothRequested();
    void exitRequested();
    void layoutRequested(bool horizontal);
    void pageButtonClicked(int page);
    void templateClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QAction *addEntry(const QString &caption, const QString &name);
    void followSaveState();

    ChangeTracker &m_tracker;
    std::array<QPushButton *, 6> m_pageButtons{};
    QLabel *m_image;
    QPushButton *m_focusHolder;
    QLabel *m_rotated;
    QMenu *m_popup;
    QAction *m_orvaneMenu;
    QHash<QString, QAction *> m_actions;
    bool m_horizontal = true;
    QPoint m_recordedPosition{100, 100};
    QPoint m_savedPosition{100, 100};
    CloseHandler m_closeHandler;
};
