// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/helplibrary.h"

#include "platform/runtimeerror.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

// Outside any namespace, as Qt's resource initialiser requires.
static void initKodalinPages()
{
    Q_INIT_RESOURCE(kodalinpages);
}

namespace {
struct PageEntry
{
    const char *file;
    int topic;
};

// Contents order.
const PageEntry pageTable[] = {
    {"index.html", 0},
    {"overview.html", 0},
    {"target.html", 0},
    {"inserting.html", 0},
    {"buttonbar.html", 0},
    {"pages.html", 0},
    {"events.html", 0},
    {"setup.html", 0},
    {"database.html", HelpTopic::DataBase},
    {"find.html", HelpTopic::Find},
    {"picklists.html", HelpTopic::PickLists},
    {"maintenance.html", HelpTopic::Maintenance},
    {"files.html", 0},
    {"troubleshooting.html", 0},
    {"helpmenu.html", 0},
};

const QString resourceFolder = QStringLiteral(":/help/");

QString titleOf(const QString &html, const QString &fallback)
{
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = title.match(html);
    return match.hasMatch() ? match.captured(1).simplified() : fallback;
}

int countOf(const QString &text, const QString &word)
{
    int count = 0;
    for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + int(word.size())))
        ++count;
    return count;
}
} // namespace

void HelpLibrary::ensureResources()
{
    static const bool done = (initKodalinPages(), true);
    Q_UNUSED(done);
}

HelpLibrary::HelpLibrary()
{
    ensureResources();
    for (const PageEntry &entry : pageTable) {
        const QString file = QString::fromLatin1(entry.file);
        QFile source(resourceFolder + file);
        if (!source.open(QIODevice::ReadOnly))
            throw RuntimeError(ErrorNumber::PathFileAccess,
                               tr("The help page %1 is missing from the program").arg(file));
        const QString html = QString::fromUtf8(source.readAll());
        const QString title = titleOf(html, file);
        m_pages.append(Page{file, title, entry.topic});
        m_texts.append(QTextDocumentFragment::fromHtml(html).toPlainText().toLower() + QLatin1Char('\n')
                       + title.toLower());
    }
}

const HelpLibrary::Page *HelpLibrary::pageForTopic(int topic) const
{
    if (topic == 0)
        return nullptr;
    const auto found = std::find_if(m_pages.cbegin(), m_pages.cend(), [topic](const Page &p) { return p.topic == topic; });
    return found == m_pages.cend() ? nullptr : &*found;
}

const HelpLibrary::Page *HelpLibrary::pageForFile(const QString &file) const
{
    const auto found = std::find_if(m_pages.cbegin(), m_pages.cend(), [&file](const Page &p) { return p.file == file; });
    return found == m_pages.cend() ? nullptr : &*found;
}

QList<HelpLibrary::Page> HelpLibrary::search(const QString &query) const
{
    const QStringList words = query.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return m_pages;

    struct Hit
    {
        int index;
        bool inTitle;
        int count;
    };
    QList<Hit> hits;
    for (int i = 0; i < m_pages.size(); ++i) {
        const QString &text = m_texts.at(i);
        const QString title = m_pages.at(i).title.toLower();
        int count = 0;
        bool all = true;
        bool inTitle = true;
        for (const QString &word : words) {
            const int n = countOf(text, word);
            if (n == 0) {
                all = false;
                break;
            }
            count += n;
            inTitle = inTitle && title.contains(word);
        }
        if (all)
            hits.append(Hit{i, inTitle, count});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        if (a.inTitle != b.inTitle)
            return a.inTitle;
        return a.count > b.count;
    });
    QList<Page> result;
    for (const Hit &hit : hits)
        result.append(m_pages.at(hit.index));
    return result;
}

QUrl HelpLibrary::urlOf(const QString &file)
{
    return QUrl(QStringLiteral("qrc:/help/") + file);
}

QString HelpLibrary::fileOf(const QUrl &url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return QString();
    const QString path = url.path();
    if (!path.startsWith(QLatin1String("/help/")))
        return QString();
    return path.mid(6);
}
