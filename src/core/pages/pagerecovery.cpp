// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pages/pagerecovery.h"

#include "core/logging.h"
#include "core/pages/pagefiles.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

PageRecovery::PageRecovery(QString folder)
    : m_folder(std::move(folder))
{
}

QString PageRecovery::path(int page) const
{
    return QDir(m_folder).filePath(QStringLiteral("Tab%1.txt.recovery").arg(page));
}

void PageRecovery::write(int page, const QTextDocument &document) const
{
    QSaveFile file(path(page));
    if (!file.open(QIODevice::WriteOnly) || file.write(RtfWriter::write(document)) < 0 || !file.commit())
        throw RuntimeError(ErrorNumber::PathFileAccess,
                           tr("Cannot keep a recovery copy of page %1 in %2: %3")
                               .arg(page)
                               .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()),
                           QStringLiteral("Kodalin"));
}

void PageRecovery::remove(int page) const
{
    if (QFileInfo::exists(path(page)) && !QFile::remove(path(page)))
        qCWarning(lcPages, "cannot remove the recovery copy %s", qPrintable(path(page)));
}

QList<int> PageRecovery::pages() const
{
    QList<int> result;
    for (int page = 1; page <= 6; ++page)
        if (QFileInfo::exists(path(page)))
            result << page;
    return result;
}

PageRecovery::Copy PageRecovery::read(int page, QTextDocument &document) const
{
    Copy copy;
    QFile file(path(page));
    // A copy larger than any page was not written by us: it stays, unread.
    if (!file.open(QIODevice::ReadOnly) || file.size() > PageFiles::maxPageBytes)
        return copy;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return copy;
    // What a damaged copy still holds is better than nothing; the question
    // shows it before anything is restored.
    RtfReader::read(content, document);
    copy.readable = true;
    copy.written = QFileInfo(file).lastModified();
    return copy;
}

QString PageRecovery::preview(const QString &text)
{
    constexpr int maxLines = 12;
    constexpr int maxColumns = 100;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList shown;
    for (const QString &line : lines.mid(0, maxLines))
        shown << (line.size() > maxColumns ? line.left(maxColumns) + QStringLiteral("\u2026") : line);
    if (lines.size() > maxLines)
        shown << tr("\u2026 and %1 more lines").arg(lines.size() - maxLines);
    return shown.join(QStringLiteral("\r\n"));
}
