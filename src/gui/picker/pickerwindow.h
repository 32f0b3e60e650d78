// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/insert/pickchoices.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QStandardItemModel;
class ResultList;
class SearchQuery;

// The picker ("frmPicker"): a small window, above all others and without a
// frame, that opens at the pointer and lists the six pages by caption and the
// snippets (PickChoices), filtered as the user types into its box
// ("txtPick"). Up and Down choose in the list ("lstPick"), Enter or a double
// click takes the choice (chosen), Escape closes it (cancelled), and so does
// turning to another window. What the choice is inserted into, and how, is
// the owner's business.
class PickerWindow : public QWidget
{
    Q_OBJECT
public:
    // Lists the choices for a query; may throw RuntimeError (shown in the
    // window, the pages still listed by the next query).
    using Lister = std::function<PickChoices::List(const SearchQuery &query)>;

    static constexpr int snippetLimit = 50;
    static constexpr int countCap = 1000;
    static constexpr int searchBudgetMs = 200;

    explicit PickerWindow(Lister lister, QWidget *parent = nullptr);

    // Empties the box, lists everything and shows the window with its top
    // left corner at `globalPosition` (kept on that screen), in front and
    // active.
    void openAt(const QPoint &globalPosition);
    // Lists the choices for the box's text now.
    void refresh();

    QLineEdit *searchBox() const { return m_box; }
    QListView *choiceList() const;

Q_SIGNALS:
    void chosen(const PickChoices::Choice &choice);
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void choose(const QModelIndex &index);
    void dismiss(bool cancel);

    Lister m_lister;
    QLineEdit *m_box;
    ResultList *m_list;
    QLabel *m_count;
    QStandardItemModel *m_model;
    QList<PickChoices::Choice> m_choices;
    QTimer m_pause;
    // A window it lost the focus to, for longer than a compositor's own
    // shuffle of the focus.
    QTimer m_leaving;
};
