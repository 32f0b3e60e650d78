// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/clipboardoffer.h"

ClipboardOffer::ClipboardOffer(const QString &text, std::function<void()> onTextFetched)
    : m_onTextFetched(std::move(onTextFetched))
{
    // Qt serves "text/plain" (UTF8_STRING) from these bytes as they are.
    setData(QStringLiteral("text/plain"), text.toUtf8());
}

QVariant ClipboardOffer::retrieveData(const QString &mimeType, QMetaType type) const
{
    const QVariant data = QMimeData::retrieveData(mimeType, type);
    // Only report here, never change the clipboard: Qt is still using us.
    if (m_onTextFetched && mimeType.startsWith(QLatin1String("text/plain")))
        m_onTextFetched();
    return data;
}
