// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/quickfind.h"

#include "core/database/searchquery.h"
#include "core/database/snippetfinder.h"
#include "gui/database/resultlist.h"
#include "gui/database/searchresultdelegate.h"
#include "platform/runtimeerror.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {
constexpr int rowidRole = SearchResultDelegate::MatchLengthRole + 1;
constexpr int visibleRows = 12;
}

QuickFind::QuickFind(QWidget *page)
    : QWidget(page)
    , m_box(new QLineEdit(this))
    , m_count(new QLabel(this))
    , m_list(new ResultList(page))
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("QuickFind"));
    m_box->setObjectName(QStringLiteral("txtQuickFind"));
    m_box->setPlaceholderText(tr("Find in all fields (Ctrl+F)"));
    m_box->setAccessibleName(tr("Find in all fields"));
    m_box->setToolTip(tr("Shows the records that contain the text in any field, as you type; Enter shows the "
                         "chosen one"));
    m_box->setClearButtonEnabled(true);
    m_count->setObjectName(QStringLiteral("lblQuickFindCount"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(m_box, 1);
    layout->addWidget(m_count);

    m_list->setObjectName(QStringLiteral("lstQuickFind"));
    m_list->setAccessibleName(tr("Matching records"));
    m_list->setModel(m_model);
    m_list->hide();

    m_pause.setSingleShot(true);
    m_pause.setInterval(0); // queued keystrokes are taken in, then one search
    connect(&m_pause, &QTimer::timeout, this, &QuickFind::search);
    connect(m_box, &QLineEdit::textEdited, this, [this] {
        m_listOpen = true;
        m_pause.start();
    });
    connect(m_box, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty()) // also the clear button
            m_pause.start();
    });
    connect(m_box, &QLineEdit::returnPressed, this, &QuickFind::chooseCurrent);
    connect(m_list, &QListView::doubleClicked, this, &QuickFind::choose);
    m_box->installEventFilter(this);
}

QListView *QuickFind::resultList() const
{
    return m_list;
}

void QuickFind::setListArea(QWidget *area)
{
    if (m_listArea)
        m_listArea->removeEventFilter(this);
    m_listArea = area;
    area->installEventFilter(this);
    placeList();
}

void QuickFind::focusSearch()
{
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

void QuickFind::search()
{
    m_pause.stop();
    m_model->clear();
    const SearchQuery query(m_box->text());
    const SnippetDatabase *database = m_source ? m_source() : nullptr;
    if (query.isEmpty()) {
        m_count->clear();
    } else if (!database) {
        m_count->setText(tr("No database is open."));
    } else {
        try {
            const SnippetFinder::Result found = SnippetFinder::find(*database, query, listLimit, countCap,
                                                                    QDeadlineTimer(searchBudgetMs));
            for (const SnippetFinder::Row &row : found.rows) {
                auto *item = new QStandardItem(row.title.isEmpty() ? tr("(no name)") : row.title);
                SearchResultDelegate::setExcerpt(item, row.excerpt);
                item->setData(row.rowid, rowidRole);
                m_model->appendRow(item);
            }
            if (found.rows.isEmpty() && !found.countAtLeast)
                m_count->setText(tr("No match"));
            else if (found.countAtLeast)
                m_count->setText(tr("%1 or more matches").arg(found.count));
            else if (found.count == 1)
                m_count->setText(tr("1 match"));
            else
                m_count->setText(tr("%1 matches").arg(found.count));
        } catch (const RuntimeError &error) {
            m_count->setText(tr("The search failed: %1").arg(error.description()));
        }
    }
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, 0));
    openList(m_listOpen);
}

bool QuickFind::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            if (m_list->isVisible())
                openList(false);
            else
                m_box->clear();
            return true;
        }
        if (!m_list->isVisible() && (key == Qt::Key_Down || key == Qt::Key_PageDown)) {
            // The list opens again, with what the database holds now.
            m_listOpen = true;
            search();
            return true;
        }
        if (m_list->step(key))
            return true;
    } else if (watched == m_box && event->type() == QEvent::FocusOut) {
        // The list belongs to the box: it goes when the user goes elsewhere.
        openList(false);
    } else if (watched == m_listArea && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        placeList();
    }
    return QWidget::eventFilter(watched, event);
}

void QuickFind::chooseCurrent()
{
    if (m_pause.isActive())
        search(); // Enter right after typing: the list of what was typed
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid())
        choose(current);
}

void QuickFind::choose(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    openList(false);
    Q_EMIT recordChosen(index.data(rowidRole).toLongLong());
}

void QuickFind::openList(bool open)
{
    m_listOpen = open;
    const bool shown = open && m_model->rowCount() > 0;
    if (shown) {
        placeList();
        m_list->raise();
    }
    m_list->setVisible(shown);
}

void QuickFind::placeList()
{
    const int rowHeight = m_list->sizeHintForRow(0) > 0 ? m_list->sizeHintForRow(0) : fontMetrics().height() * 2;
    const int rows = qBound(1, m_model->rowCount(), visibleRows);
    const QRect area = m_listArea ? m_listArea->geometry() : QRect();
    const int height = qMin(area.height(), rows * rowHeight + 2 * m_list->frameWidth());
    m_list->setGeometry(area.x(), area.y(), area.width(), height);
}
