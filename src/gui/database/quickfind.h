// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class ResultList;
class QStandardItemModel;
class SnippetDatabase;

// The quick find of the DataBase page ("QuickFind"): a search box
// ("txtQuickFind") that searches all six fields of the snippet database as
// the user types (SnippetFinder: any part of a word, case and accents
// ignored), the number of matches ("lblQuickFindCount") and, over the page
// below it, a list of the first matches ("lstQuickFind"), each with its
// first field and the line around the match, the match marked.
//
// Up and Down choose in the list; Enter or a double click asks for the
// chosen record to be shown (recordChosen; the page's controller moves
// there as for any other move, so an edited record is dealt with first);
// Escape closes the list, and once more empties the box. A search that
// takes longer than a moment shows what it found by then.
class QuickFind : public QWidget
{
    Q_OBJECT
public:
    // What is searched: the open database, or none.
    using Source = std::function<const SnippetDatabase *()>;

    static constexpr int listLimit = 100;
    static constexpr int countCap = 1000;
    static constexpr int searchBudgetMs = 250;

    // The bar and its list are children of `page`.
    explicit QuickFind(QWidget *page);

    void setSource(Source source) { m_source = std::move(source); }
    // Where the list opens: over `area`, a widget of the page below the
    // bar, wherever the page's layout moves it.
    void setListArea(QWidget *area);
    // Ctrl+F: the box takes the focus, its text selected.
    void focusSearch();
    // Searches now rather than once the typing pauses.
    void search();

    QLineEdit *searchBox() const { return m_box; }
    QListView *resultList() const;
    QLabel *countLabel() const { return m_count; }

Q_SIGNALS:
    void recordChosen(qint64 rowid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(const QModelIndex &index);
    void chooseCurrent();
    void openList(bool open);
    void placeList();

    Source m_source;
    QLineEdit *m_box;
    QLabel *m_count;
    ResultList *m_list;
    QStandardItemModel *m_model;
    QTimer m_pause;
    QWidget *m_listArea = nullptr;
    bool m_listOpen = false;
};
