// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

// The web browser window's page view. It shows the program's own web pages,
// addressed as "kodalin:home", "kodalin:faq" and "kodalin:product" (files
// under :/web in the resources); every other address belongs to the
// desktop's browser and is never loaded here.
class BrowserView : public QTextBrowser
{
    Q_OBJECT
public:
    static const QString scheme; // "kodalin"

    explicit BrowserView(QWidget *parent = nullptr);

    // Whether the address names one of the program's own pages.
    static bool isOwnPage(const QUrl &url);
    // "kodalin:faq" -> ":/web/faq.html"; empty for other addresses.
    static QString resourceOf(const QUrl &url);

    // The page's name: its title, or its address when it has none.
    QString pageName() const;

    QVariant loadResource(int type, const QUrl &name) override;
};
