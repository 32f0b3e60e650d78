// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/help/helplibrary.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QToolButton;

// The help window: the program's help pages in a browser, with a search box
// and a list of pages beside them. One instance serves the whole program
// (main window, Button Bar, database dialog); each request shows and raises
// it again.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);
    ~HelpViewer() override;

    // A help request by the program's command numbers (HelpCommand):
    // Contents (15) shows the contents page; Finder (11) puts the keyboard
    // focus into the search box, whose list shows the pages matching its
    // words; Topic (1) shows the page carrying the topic number (HelpTopic).
    // An unknown command or topic raises RuntimeError 5, for the caller's
    // error report.
    void request(int command, int topic = 0);

    // Shows the pages that contain every word of the text in the list.
    void search(const QString &text);

    const HelpLibrary &library() const { return m_library; }
    QUrl currentPage() const;
    QString currentTitle() const;

    QTextBrowser *browser() const { return m_browser; }
    QLineEdit *searchBox() const { return m_search; }
    QListWidget *topicList() const { return m_list; }

private:
    void showPage(const QString &file);
    void present();
    void pageChanged(const QUrl &url);
    void openItem(QListWidgetItem *item);
    void openFirstMatch();

    HelpLibrary m_library;
    QTextBrowser *m_browser;
    QLineEdit *m_search;
    QListWidget *m_list;
    QToolButton *m_contents;
    QToolButton *m_back;
    QToolButton *m_forward;
};
