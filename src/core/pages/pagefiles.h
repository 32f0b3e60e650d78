// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    QString path(int page) const;
    bool anyExists() const;
    // Writes empty pages for all six, for a data folder used the first time.
    void createEmptyPages() const;

    struct LoadResult
    {
        // Set when the file is damaged: what went wrong, and where the file
        // as it was has been kept before anything can overwrite it.
        QString damage;
        QString keptAs;
    };
    // Throws RuntimeError 75 when the file cannot be opened.
    LoadResult load(int page, QTextDocument &document) const;
    // Writes the page atomically: the old file stays whole until the new one
    // is complete. A write-protected file is not replaced. A page holding
    // only the missing-file text is never written over a file that exists:
    // returns false then, true when written. Throws RuntimeError.
    bool save(int page, const QTextDocument &document) const;

private:
    QString m_folder;
};
