// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

class QTextDocument;

// Copies of unsaved page edits in the data folder ("Tab3.txt.recovery"), so
// that a crash, a kill or a power cut loses at most the last seconds of
// typing. They are written beside the page files, never over them, and go
// when the page is saved or its edits are dropped.
class PageRecovery
{
    Q_DECLARE_TR_FUNCTIONS(PageRecovery)

public:
    explicit PageRecovery(QString folder);

    QString path(int page) const;
    // Atomic, as the page files are. Throws RuntimeError.
    void write(int page, const QTextDocument &document) const;
    void remove(int page) const;
    // The pages that have a copy, in page order.
    QList<int> pages() const;

    struct Copy
    {
        bool readable = false;
        QDateTime written;
    };
    // Reads the copy into document.
    Copy read(int page, QTextDocument &document) const;

    // The start of a page's text, short enough for a question box.
    static QString preview(const QString &text);

private:
    QString m_folder;
};
