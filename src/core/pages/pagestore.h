// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/rtf/rtfcontent.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class PageFiles;
class PageLoader;
class QTextDocument;

// The six text pages, whether or not a window shows them. The main window's
// text boxes are views of their documents; insertion, saving and the
// recovery copies read them from here.
//
// The page files are read in the background (load()); whoever asks for a
// page before it has been read waits for that page alone. A page becomes a
// document only when something needs one (a text box showing it, an edit, a
// save): until then it is held as read, which takes much less memory, and
// its plain text comes from there.
class PageStore : public QObject
{
    Q_OBJECT
public:
    static constexpr int pageCount = 6;

    explicit PageStore(QObject *parent = nullptr);
    ~PageStore() override;

    // The document of page 1..6; owned by the store. Made on first use.
    QTextDocument *document(int page);
    QString plainText(int page);
    // Puts a new document in the page's place, as restoring does: not an
    // edit.
    void replace(int page, std::unique_ptr<QTextDocument> document);
    // A page whose file exists but cannot be read (or is too large to be) is
    // shown read-only, so nothing can replace the file.
    bool isReadOnly(int page);

    // What loading found, for the user.
    struct LoadReport
    {
        QStringList missing;  // "Unable to locate Text File 3 (path)"
        QStringList problems; // one message each: unreadable, oversized or damaged files
    };
    // The pages come from the six page files from now on, each on its own:
    // a page asked for is read at once, the others by a thread of their own
    // from readInBackground() on. A missing file's page shows the
    // missing-file text; the files are not written, except that a folder
    // without any page file gets six empty ones first (a RuntimeError when
    // that fails; the pages are read all the same).
    void load(const PageFiles &files);
    void readInBackground();
    // All six have been read; report() holds what was found.
    bool isLoaded() const { return m_loaded; }
    LoadReport report() const;

Q_SIGNALS:
    // All six pages have been read (always from the event loop).
    void loaded();
    // A page got a new document: views show that one from now on.
    void documentReplaced(int page);
    // The user (or a command) changed the text or formatting of a page.
    void edited(int page);

private:
    struct Page
    {
        QTextDocument *document = nullptr;  // owned, once made
        std::optional<RtfContent> content;  // as read, until the document is made
        bool loading = false;
        bool readOnly = false;
        QString missing;
        QString problem;
    };

    Page &slot(int page);
    // Takes the page from the loader when it is still being loaded.
    Page &ready(int page);
    void take(int page);
    void adopt(int page, std::unique_ptr<QTextDocument> document);

    std::array<Page, pageCount> m_pages;
    std::unique_ptr<PageLoader> m_loader;
    QString m_folder;
    bool m_loaded = false;
};
