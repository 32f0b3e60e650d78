// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pages/pagefiles.h"

#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/runtimeerror.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

namespace {
// message: the sentence with the file as %1 and the reason as %2.
RuntimeError fileError(const QString &message, const QString &path, const QString &why)
{
    return RuntimeError(ErrorNumber::PathFileAccess, message.arg(QDir::toNativeSeparators(path), why),
                        QStringLiteral("Kodalin"));
}
}

PageFiles::PageFiles(QString folder)
    : m_folder(std::move(folder))
{
}

QString PageFiles::path(int page) const
{
    return QDir(m_folder).filePath(QStringLiteral("Tab%1.txt").arg(page));
}

bool PageFiles::anyExists() const
{
    for (int page = 1; page <= 6; ++page)
        if (QFileInfo::exists(path(page)))
            return true;
    return false;
}

void PageFiles::createEmptyPages() const
{
    const QTextDocument empty;
    for (int page = 1; page <= 6; ++page)
        save(page, empty);
}

PageFiles::ReadResult PageFiles::read(int page) const
{
    ReadResult result;
    QFile file(path(page));
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(tr("Cannot open %1: %2"), file.fileName(), file.errorString());
    if (file.size() > maxPageBytes) {
        result.oversizedBytes = file.size();
        return result;
    }
    // One byte more than a page may have tells a file that grew meanwhile.
    const QByteArray content = file.read(maxPageBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw fileError(tr("Cannot read %1: %2"), file.fileName(), file.errorString());
    if (content.size() > maxPageBytes) {
        result.oversizedBytes = qMax(file.size(), qint64(content.size()));
        return result;
    }
    RtfReadResult read;
    result.content = RtfReader::parse(content, &read);
    if (read.ok)
        return result;
    result.damage = read.errorString;
    // Saving the page later must not destroy what could not be read.
    result.keptAs = file.fileName() + QStringLiteral(".damaged-")
                    + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (!QFile::copy(file.fileName(), result.keptAs))
        result.keptAs.clear();
    return result;
}

QString PageFiles::sizeText(qint64 bytes)
{
    constexpr qint64 mega = qint64(1) << 20;
    if (bytes >= mega)
        return bytes % mega == 0 ? tr("%1 MB").arg(bytes / mega) : tr("%1 MB").arg(double(bytes) / mega, 0, 'f', 1);
    return tr("%1 KB").arg((bytes + 1023) / 1024);
}

bool PageFiles::save(int page, const QTextDocument &document) const
{
    const QString target = path(page);
    const QFileInfo info(target);
    // The file appeared after the page was shown as missing, or was never
    // really gone: the placeholder must not replace it.
    if (info.exists() && document.toPlainText() == missingText())
        return false;
    const auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & anyWrite)))
        throw fileError(tr("Cannot write %1: %2"), target, tr("the file is write-protected"));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError(tr("Cannot write %1: %2"), target, file.errorString());
    file.write(RtfWriter::write(document));
    if (!file.commit())
        throw fileError(tr("Cannot write %1: %2"), target, file.errorString());
    return true;
}
