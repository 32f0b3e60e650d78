// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tray/systraymodel.h"

#include "core/state/twips.h"

namespace {

const QChar Nul(u'\0');

// text followed by its NUL, cut so that the NUL always fits into the field.
QString tipFieldFor(const QString &text)
{
    return text.left(SysTrayModel::TipFieldLength - 1) + Nul;
}

} // namespace

std::optional<SysTrayModel::Notification> SysTrayModel::decodeMessage(int message)
{
    switch (message) {
    case MouseMove:
        return Notification{TrayEvent::MouseMove, NoButton};
    case LeftButtonDown:
        return Notification{TrayEvent::MouseDown, LeftButton};
    case LeftButtonUp:
        return Notification{TrayEvent::MouseUp, LeftButton};
    case LeftButtonDoubleClick:
        return Notification{TrayEvent::DoubleClick, LeftButton};
    case RightButtonDown:
        return Notification{TrayEvent::MouseDown, RightButton};
    case RightButtonUp:
        return Notification{TrayEvent::MouseUp, RightButton};
    case RightButtonDoubleClick:
        return Notification{TrayEvent::DoubleClick, RightButton};
    default:
        return std::nullopt;
    }
}

std::optional<SysTrayModel::Notification> SysTrayModel::decodeTwips(int xTwips)
{
    // A coordinate between two pixels names no message at all.
    if (xTwips % Twips::perPixel != 0)
        return std::nullopt;
    return decodeMessage(xTwips / Twips::perPixel);
}

SysTrayModel::SysTrayModel(const QString &initialTip)
    : m_tipField(tipFieldFor(initialTip))
{
}

QString SysTrayModel::toolTip() const
{
    const qsizetype nul = m_tipField.indexOf(Nul);
    return nul < 0 ? m_tipField : m_tipField.left(nul);
}

bool SysTrayModel::setToolTip(const QString &text)
{
    if (m_tipField == text + Nul)
        return false;
    m_tipField = tipFieldFor(text);
    return true;
}

int SysTrayModel::addMenuItem(const QString &caption, const QString &key, bool isDefault)
{
    int index = 0;
    if (m_firstInUse) {
        index = int(m_items.size());
        m_items.append(MenuItem{});
    } else {
        m_firstInUse = true;
    }
    MenuItem &item = m_items[index];
    item.visible = true;
    item.key = key;
    item.caption = caption;
    if (isDefault)
        m_defaultIndex = qint16(index);
    return index;
}

bool SysTrayModel::enableMenuItem(int index, bool enabled)
{
    if (!isWithinMenu(index))
        return false;
    m_items[index].enabled = enabled;
    return true;
}

int SysTrayModel::removeMenuItem(int index)
{
    if (!isWithinMenu(index))
        return -1;
    if (index == 0) {
        // Element 0 can never go; it only loses its caption.
        m_items[0].caption.clear();
        return 0;
    }
    // Only caption and key move down: each element keeps its own visible and
    // enabled flags, and the default index stays where it was.
    for (int i = index + 1; i < m_items.size(); ++i) {
        m_items[i - 1].caption = m_items[i].caption;
        m_items[i - 1].key = m_items[i].key;
    }
    m_items.removeLast();
    return index;
}

void SysTrayModel::setDefaultMenuIndex(int index)
{
    m_defaultIndex = isWithinMenu(index) ? qint16(index) : qint16(0);
}

int SysTrayModel::shownDefaultIndex() const
{
    return isWithinMenu(m_defaultIndex) ? m_defaultIndex : -1;
}

bool SysTrayModel::hasVisibleItem() const
{
    for (const MenuItem &item : m_items) {
        if (item.visible)
            return true;
    }
    return false;
}
