// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class PageFiles;
class QTextDocument;

// The six text pages: their documents live here, whether or not a window
// shows them. The main window's text boxes are views of these documents;
// insertion, saving and the recovery copies read them from here.
class PageStore : public QObject
{
    Q_OBJECT
public:
    static constexpr int pageCount = 6;

    explicit PageStore(QObject *parent = nullptr);
    ~PageStore() override;

    // The document of page 1..6; owned by the store.
    QTextDocument *document(int page) const;
    QString plainText(int page) const;
    // Puts a new document in the page's place, as loading or restoring
    // does: not an edit.
    void replace(int page, std::unique_ptr<QTextDocument> document);
    // A page whose file exists but cannot be read is shown read-only, so
    // nothing can replace the file.
    bool isReadOnly(int page) const;

    // What loading found, for the user.
    struct LoadReport
    {
        QStringList missing;  // "Unable to locate Text File 3 (path)"
        QStringList problems; // one message each: unreadable or damaged files
    };
    // Reads all six page files, each on its own. A missing file's page shows
    // the missing-file text; the files are not written, except that a folder
    // without any page file gets six empty ones.
    LoadReport load(const PageFiles &files);
    bool isLoaded() const { return m_loaded; }

Q_SIGNALS:
    // A page got a new document: views show that one from now on.
    void documentReplaced(int page);
    // The user (or a command) changed the text or formatting of a page.
    void edited(int page);

private:
    void adopt(int page, std::unique_ptr<QTextDocument> document);

    std::array<QTextDocument *, pageCount> m_documents{};
    std::array<bool, pageCount> m_readOnly{};
    bool m_loaded = false;
};
