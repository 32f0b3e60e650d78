// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMimeData>

#include <functional>

// Text we offer on the clipboard. Tells when its text is taken: Qt asks for
// it (retrieveData) once per paste by another client, after that client's
// request for the list of formats.
//
// The text is held as the UTF-8 the clipboard sends, converted once: every
// request gets the same bytes, shared rather than copied, and a large
// text's incremental transfer sends slices of them.
class ClipboardOffer : public QMimeData
{
    Q_OBJECT
public:
    ClipboardOffer(const QString &text, std::function<void()> onTextFetched);
    // Stops reporting; the clipboard may keep the offer after we are gone.
    void detach() { m_onTextFetched = nullptr; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    std::function<void()> m_onTextFetched;
};
