// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include <optional>

// The tray icon's own rules, kept free of any window so they can be tested on
// their own: the pop-up menu's items with their fixed indexes, the default
// item, the fixed-size tooltip field and the decoding of the tray's mouse
// messages into the component's events. SysTray puts them on the screen.
class SysTrayModel
{
public:
    // The tooltip lives in a field of 64 characters that always ends in a NUL,
    // so at most 63 characters of a tip are kept.
    static constexpr int TipFieldLength = 64;

    // Mouse messages as the tray reports them (the window message numbers).
    enum MouseMessage : int {
        MouseMove = 512,
        LeftButtonDown = 513,
        LeftButtonUp = 514,
        LeftButtonDoubleClick = 515,
        RightButtonDown = 516,
        RightButtonUp = 517,
        RightButtonDoubleClick = 518,
        MiddleButtonDown = 519,
        MiddleButtonUp = 520,
    };

    enum class TrayEvent { MouseDown, MouseUp, MouseMove, DoubleClick };
    enum Button : int { NoButton = 0, LeftButton = 1, RightButton = 2 };

    struct Notification
    {
        TrayEvent event;
        int button; // NoButton for a move
        bool operator==(const Notification &other) const
        {
            return event == other.event && button == other.button;
        }
    };

    struct MenuItem
    {
        QString caption;
        QString key; // the item's tag, reported with a click
        bool visible = false;
        bool enabled = true;
        bool isSeparator() const { return caption == QLatin1String("-"); }
    };

    // Which event a mouse message raises; nothing for any other message.
    static std::optional<Notification> decodeMessage(int message);
    // The same message delivered as a mouse-move x coordinate in twips
    // (message number times the twips per pixel).
    static std::optional<Notification> decodeTwips(int xTwips);

    explicit SysTrayModel(const QString &initialTip = QString());

    // The tip up to its NUL (the whole field should it hold none).
    QString toolTip() const;
    // Stores text + NUL cut to the field; false when the field already held
    // exactly that, so the caller knows whether the tray must be told.
    bool setToolTip(const QString &text);
    const QString &tipField() const { return m_tipField; }

    // Indexes 0, 1, 2, ... in order of adding; returns the new index.
    int addMenuItem(const QString &caption, const QString &key, bool isDefault = false);
    // False (and no change) when the index is outside the menu.
    bool enableMenuItem(int index, bool enabled);
    // Above 0: the following items' captions and keys move one place down and
    // the highest element goes; 0: only its caption is emptied. Returns the
    // index acted on, or -1 when it is outside the menu (nothing changes).
    int removeMenuItem(int index);

    int defaultMenuIndex() const { return m_defaultIndex; }
    // Outside the menu the default falls back to 0.
    void setDefaultMenuIndex(int index);
    // The index of the item shown as default, or -1 when the stored default
    // no longer names an element (removing items does not move it).
    int shownDefaultIndex() const;

    bool isWithinMenu(int index) const { return index >= 0 && index < m_items.size(); }
    int highestIndex() const { return int(m_items.size()) - 1; }
    int elementCount() const { return int(m_items.size()); }
    const MenuItem &item(int index) const { return m_items.at(index); }
    bool firstElementInUse() const { return m_firstInUse; }
    bool hasVisibleItem() const;

private:
    QString m_tipField;
    // Element 0 exists from the start, hidden and with an empty caption.
    QVector<MenuItem> m_items{MenuItem{}};
    bool m_firstInUse = false;
    qint16 m_defaultIndex = 0;
};
