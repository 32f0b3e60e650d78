// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rtf/rtfcontent.h"

#include <QCoreApplication>
#include <QString>

class QTextDocument;

// The six page files Tab1.txt .. Tab6.txt in the start folder. They hold
// RTF whatever the extension says.
class PageFiles
{
    Q_DECLARE_TR_FUNCTIONS(PageFiles)

public:
    // What a page whose file is missing shows instead of its text.
    static QString missingText() { return tr("Unable to locate Text files."); }

    explicit PageFiles(QString folder);

    const QString &folder() const { return m_folder; }
    QString path(int page) const;
    bool anyExists() const;
    // Writes empty pages for all six, for a data folder used the first time.
    void createEmptyPages() const;

    // The largest page file that is read. Shown in a text box, a page
    // takes about ten times its file's size in memory, and inserting it puts
    // it all on the clipboard; a larger file is left alone, unread.
    static constexpr qint64 maxPageBytes = qint64(16) << 20;

    struct ReadResult
    {
        RtfContent content;
        // Set when the file is damaged: what went wrong, and where the file
        // as it was has been kept before anything can overwrite it.
        QString damage;
        QString keptAs;
        // The file's size when it is larger than maxPageBytes; nothing of
        // it was read then.
        qint64 oversizedBytes = 0;
    };
    // Reads the page's file; safe on any thread. Throws RuntimeError 75 when
    // the file cannot be opened or read.
    ReadResult read(int page) const;
    // "16 MB", "100.0 MB", "512 KB": a file size for the user.
    static QString sizeText(qint64 bytes);
    // Writes the page atomically: the old file stays whole until the new one
    // is complete. A write-protected file is not replaced. A page holding
    // only the missing-file text is never written over a file that exists:
    // returns false then, true when written. Throws RuntimeError.
    bool save(int page, const QTextDocument &document) const;

private:
    QString m_folder;
};
