// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pages/pagestore.h"

#include "core/pages/pagefiles.h"
#include "core/pages/pageloader.h"
#include "platform/prompts.h"

#include <QDir>
#include <QTextDocument>

#include <exception>

PageStore::PageStore(QObject *parent)
    : QObject(parent)
{
    // Empty pages until load() is asked for.
    for (Page &p : m_pages)
        p.content = RtfContent::fromPlainText(QString());
}

PageStore::~PageStore()
{
    m_loader.reset(); // its thread ends before the pages go
}

PageStore::Page &PageStore::slot(int page)
{
    Q_ASSERT(page >= 1 && page <= pageCount);
    return m_pages[std::size_t(page - 1)];
}

PageStore::Page &PageStore::ready(int page)
{
    Page &p = slot(page);
    if (p.loading)
        take(page);
    return p;
}

QTextDocument *PageStore::document(int page)
{
    Page &p = ready(page);
    if (!p.document) {
        auto document = std::make_unique<QTextDocument>();
        p.content->build(*document);
        p.content.reset();
        adopt(page, std::move(document));
    }
    return p.document;
}

QString PageStore::plainText(int page)
{
    const Page &p = ready(page);
    return p.document ? p.document->toPlainText() : p.content->plainText();
}

bool PageStore::isReadOnly(int page)
{
    return ready(page).readOnly;
}

void PageStore::replace(int page, std::unique_ptr<QTextDocument> document)
{
    Page &p = ready(page);
    QTextDocument *old = p.document;
    p.content.reset();
    adopt(page, std::move(document));
    Q_EMIT documentReplaced(page);
    // Views have moved on to the new document by now.
    delete old;
}

void PageStore::adopt(int page, std::unique_ptr<QTextDocument> document)
{
    QTextDocument *adopted = document.release();
    adopted->setParent(this);
    slot(page).document = adopted;
    connect(adopted, &QTextDocument::contentsChanged, this, [this, page] { Q_EMIT edited(page); });
}

void PageStore::load(const PageFiles &files)
{
    // A data folder used for the first time gets six empty pages instead of
    // six complaints about missing files.
    std::exception_ptr failure;
    if (!files.anyExists()) {
        try {
            files.createEmptyPages();
        } catch (...) {
            failure = std::current_exception(); // after the reading has begun
        }
    }
    m_folder = files.folder();
    for (Page &p : m_pages)
        p.loading = true;
    m_loaded = false;
    m_loader = std::make_unique<PageLoader>(files, [this](int page) {
        // On the loader's thread: the page is taken on ours.
        QMetaObject::invokeMethod(
            this,
            [this, page] {
                if (slot(page).loading)
                    take(page);
            },
            Qt::QueuedConnection);
    });
    if (failure)
        std::rethrow_exception(failure);
}

void PageStore::readInBackground()
{
    if (m_loader)
        m_loader->start();
}

void PageStore::take(int page)
{
    Page &p = slot(page);
    PageLoader::Result result = m_loader->take(page);
    p.loading = false;
    p.readOnly = false;
    p.missing.clear();
    p.problem.clear();
    const QString path = QDir::toNativeSeparators(PageFiles(m_folder).path(page));
    switch (result.kind) {
    case PageLoader::Result::Kind::Missing:
        p.content = RtfContent::fromPlainText(PageFiles::missingText());
        p.missing = tr("Unable to locate Text File %1 (%2)").arg(page).arg(path);
        break;
    case PageLoader::Result::Kind::Unreadable:
        p.content = RtfContent::fromPlainText(PageFiles::missingText());
        p.readOnly = true;
        p.problem = result.error + crlf + tr("Page %1 is shown read-only until the file can be read.").arg(page);
        break;
    case PageLoader::Result::Kind::Read: {
        PageFiles::ReadResult &read = result.read;
        if (read.oversizedBytes > 0) {
            // Nothing of it is shown, so nothing of it can be saved over it.
            p.content = RtfContent::fromPlainText(QString());
            p.readOnly = true;
            p.problem = tr("The page file %1 is %2, larger than the %3 a page can hold, so Kodalin has not read "
                           "it. The file is left as it is.")
                            .arg(path, PageFiles::sizeText(read.oversizedBytes),
                                 PageFiles::sizeText(PageFiles::maxPageBytes))
                        + crlf + tr("Page %1 stays empty and read-only until the file is smaller.").arg(page);
            break;
        }
        p.content = std::move(read.content);
        if (!read.damage.isEmpty()) {
            p.problem = tr("The page file %1 is damaged: %2").arg(path, read.damage) + crlf
                        + tr("The text that could be read is shown.");
            if (!read.keptAs.isEmpty())
                p.problem += QLatin1Char(' ')
                             + tr("The file as it was is kept as %1.").arg(QDir::toNativeSeparators(read.keptAs));
        }
        break;
    }
    }
    // The page as read replaces whatever stood in for it meanwhile.
    if (p.document) {
        QTextDocument *old = p.document;
        p.document = nullptr;
        Q_EMIT documentReplaced(page);
        delete old;
    }
    for (const Page &other : m_pages)
        if (other.loading)
            return;
    m_loaded = true;
    m_loader.reset();
    // Never from inside whatever asked for a page.
    QMetaObject::invokeMethod(this, &PageStore::loaded, Qt::QueuedConnection);
}

PageStore::LoadReport PageStore::report() const
{
    LoadReport report;
    for (const Page &p : m_pages) {
        if (!p.missing.isEmpty())
            report.missing << p.missing;
        if (!p.problem.isEmpty())
            report.problems << p.problem;
    }
    return report;
}
