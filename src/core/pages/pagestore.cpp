// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pages/pagestore.h"

#include "core/pages/pagefiles.h"
#include "platform/prompts.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

PageStore::PageStore(QObject *parent)
    : QObject(parent)
{
    for (int page = 1; page <= pageCount; ++page)
        adopt(page, std::make_unique<QTextDocument>());
}

PageStore::~PageStore() = default;

QTextDocument *PageStore::document(int page) const
{
    Q_ASSERT(page >= 1 && page <= pageCount);
    return m_documents[std::size_t(page - 1)];
}

QString PageStore::plainText(int page) const
{
    return document(page)->toPlainText();
}

bool PageStore::isReadOnly(int page) const
{
    Q_ASSERT(page >= 1 && page <= pageCount);
    return m_readOnly[std::size_t(page - 1)];
}

void PageStore::replace(int page, std::unique_ptr<QTextDocument> document)
{
    QTextDocument *old = this->document(page);
    adopt(page, std::move(document));
    Q_EMIT documentReplaced(page);
    // Views have moved on to the new document by now.
    delete old;
}

void PageStore::adopt(int page, std::unique_ptr<QTextDocument> document)
{
    QTextDocument *adopted = document.release();
    adopted->setParent(this);
    m_documents[std::size_t(page - 1)] = adopted;
    connect(adopted, &QTextDocument::contentsChanged, this, [this, page] { Q_EMIT edited(page); });
}

PageStore::LoadReport PageStore::load(const PageFiles &files)
{
    LoadReport report;
    // A data folder used for the first time gets six empty pages instead of
    // six complaints about missing files.
    if (!files.anyExists())
        files.createEmptyPages();
    for (int page = 1; page <= pageCount; ++page) {
        m_readOnly[std::size_t(page - 1)] = false;
        auto document = std::make_unique<QTextDocument>();
        if (!QFileInfo::exists(files.path(page))) {
            document->setPlainText(PageFiles::missingText());
            report.missing << tr("Unable to locate Text File %1 (%2)")
                                  .arg(page)
                                  .arg(QDir::toNativeSeparators(files.path(page)));
            replace(page, std::move(document));
            continue;
        }
        try {
            const PageFiles::LoadResult result = files.load(page, *document);
            if (!result.damage.isEmpty()) {
                QString text = tr("The page file %1 is damaged: %2")
                                   .arg(QDir::toNativeSeparators(files.path(page)), result.damage)
                               + crlf + tr("The text that could be read is shown.");
                if (!result.keptAs.isEmpty())
                    text += QLatin1Char(' ')
                            + tr("The file as it was is kept as %1.").arg(QDir::toNativeSeparators(result.keptAs));
                report.problems << text;
            }
        } catch (const RuntimeError &error) {
            if (error.number() != ErrorNumber::PathFileAccess)
                throw;
            document = std::make_unique<QTextDocument>();
            document->setPlainText(PageFiles::missingText());
            m_readOnly[std::size_t(page - 1)] = true;
            report.problems << error.description() + crlf
                                   + tr("Page %1 is shown read-only until the file can be read.").arg(page);
        }
        replace(page, std::move(document));
    }
    m_loaded = true;
    return report;
}
