// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/browserview.h"

#include "gui/help/helplibrary.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

const QString BrowserView::scheme = QStringLiteral("kodalin");

BrowserView::BrowserView(QWidget *parent)
    : QTextBrowser(parent)
{
    HelpLibrary::ensureResources();
    // Links are followed by the window, which sends web addresses to the
    // desktop's browser.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

bool BrowserView::isOwnPage(const QUrl &url)
{
    return !resourceOf(url).isEmpty();
}

QString BrowserView::resourceOf(const QUrl &url)
{
    if (url.scheme().compare(scheme, Qt::CaseInsensitive) != 0)
        return QString();
    static const QRegularExpression pageName(QStringLiteral("^[a-z][a-z0-9_-]*$"));
    const QString page = url.path().toLower();
    if (!pageName.match(page).hasMatch())
        return QString();
    const QString file = QStringLiteral(":/web/") + page + QStringLiteral(".html");
    return QFile::exists(file) ? file : QString();
}

QString BrowserView::pageName() const
{
    const QString title = documentTitle();
    return title.isEmpty() ? source().toString() : title;
}

QVariant BrowserView::loadResource(int type, const QUrl &name)
{
    if (name.scheme().compare(scheme, Qt::CaseInsensitive) == 0) {
        QFile file(resourceOf(name));
        if (type != QTextDocument::HtmlResource || !file.open(QIODevice::ReadOnly))
            return QVariant();
        return QString::fromUtf8(file.readAll());
    }
    // Nothing from the network: only what the pages themselves carry.
    if (name.scheme() == QLatin1String("qrc") || name.scheme().isEmpty())
        return QTextBrowser::loadResource(type, name);
    return QVariant();
}
