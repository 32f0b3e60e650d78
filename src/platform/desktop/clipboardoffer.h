// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMimeData>

#include <functional>

// Text we offer on the clipboard. Tells when its text is taken: Qt asks for
// it (retrieveData) once per paste by another client, after that client's
// request for the list of formats.
class ClipboardOffer : public QMimeData
{
    Q_OBJECT
public:
    explicit ClipboardOffer(std::function<void()> onTextFetched);
    // Stops reporting; the clipboard may keep the offer after we are gone.
    void detach() { m_onTextFetched = nullptr; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    std::function<void()> m_onTextFetched;
};
