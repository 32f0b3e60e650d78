// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/picker/pickerwindow.h"

#include "core/database/searchquery.h"
#include "gui/database/resultlist.h"
#include "gui/database/searchresultdelegate.h"
#include "platform/runtimeerror.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int choiceRole = SearchResultDelegate::MatchLengthRole + 1;
}

PickerWindow::PickerWindow(Lister lister, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_lister(std::move(lister))
    , m_box(new QLineEdit)
    , m_list(new ResultList)
    , m_count(new QLabel)
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("frmPicker"));
    setWindowTitle(tr("Kodalin - Pick and Insert"));
    // Frameless, so a line of its own sets it off from the window below.
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);

    m_box->setObjectName(QStringLiteral("txtPick"));
    m_box->setPlaceholderText(tr("Type to find a page or snippet; Enter inserts it"));
    m_box->setAccessibleName(tr("Find a page or snippet"));
    m_list->setObjectName(QStringLiteral("lstPick"));
    m_list->setAccessibleName(tr("Pages and snippets"));
    m_list->setModel(m_model);
    m_count->setObjectName(QStringLiteral("lblPickCount"));
    layout->addWidget(m_box);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_count);
    // Of one size: a window manager that tiles (sway) floats such a window
    // above the others instead of giving it a tile beside them.
    setFixedSize(460, 380);

    m_pause.setSingleShot(true);
    m_pause.setInterval(0);
    connect(&m_pause, &QTimer::timeout, this, &PickerWindow::refresh);
    connect(m_box, &QLineEdit::textChanged, &m_pause, qOverload<>(&QTimer::start));
    connect(m_box, &QLineEdit::returnPressed, this, [this] {
        if (m_pause.isActive())
            refresh(); // Enter right after typing: the choices of what was typed
        choose(m_list->currentIndex());
    });
    connect(m_list, &QListView::doubleClicked, this, &PickerWindow::choose);
    m_box->installEventFilter(this);

    // sway takes the focus away and gives it back when it makes the picker
    // float; only a loss that lasts is the user turning elsewhere.
    m_leaving.setSingleShot(true);
    m_leaving.setInterval(200);
    connect(&m_leaving, &QTimer::timeout, this, [this] {
        if (isVisible() && !isActiveWindow())
            dismiss(true);
    });
}

QListView *PickerWindow::choiceList() const
{
    return m_list;
}

void PickerWindow::openAt(const QPoint &globalPosition)
{
    m_box->clear();
    refresh();
    // On the pointer's screen, whole.
    const QScreen *screen = QGuiApplication::screenAt(globalPosition);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint position = globalPosition;
    if (screen) {
        const QRect area = screen->availableGeometry();
        position.setX(qBound(area.left(), position.x(), qMax(area.left(), area.right() - width())));
        position.setY(qBound(area.top(), position.y(), qMax(area.top(), area.bottom() - height())));
    }
    move(position);
    show();
    raise();
    m_box->setFocus(Qt::ActiveWindowFocusReason);
}

void PickerWindow::refresh()
{
    m_pause.stop();
    m_model->clear();
    m_choices.clear();
    const SearchQuery query(m_box->text());
    try {
        const PickChoices::List list = m_lister(query);
        m_choices = list.choices;
        int pages = 0;
        for (int i = 0; i < m_choices.size(); ++i) {
            const PickChoices::Choice &choice = m_choices.at(i);
            QString title = choice.title;
            SearchExcerpt excerpt = choice.excerpt;
            if (choice.kind == PickChoices::Choice::Kind::Page) {
                ++pages;
                excerpt = {};
                excerpt.text = tr("Page %1").arg(choice.page);
                if (title.trimmed().isEmpty())
                    title = excerpt.text;
            } else if (title.isEmpty()) {
                title = tr("(no name)");
            }
            auto *item = new QStandardItem(title);
            SearchResultDelegate::setExcerpt(item, excerpt);
            item->setData(i, choiceRole);
            m_model->appendRow(item);
        }
        const QString snippets = list.countAtLeast ? tr("%1 or more snippets").arg(list.snippetCount)
                                 : list.snippetCount == 1 ? tr("1 snippet")
                                                          : tr("%1 snippets").arg(list.snippetCount);
        m_count->setText(pages == 1 ? tr("1 page, %1").arg(snippets) : tr("%1 pages, %2").arg(pages).arg(snippets));
    } catch (const RuntimeError &error) {
        m_count->setText(tr("The search failed: %1").arg(error.description()));
    }
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, 0));
}

bool PickerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            dismiss(true);
            return true;
        }
        if (m_list->step(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool PickerWindow::event(QEvent *event)
{
    // The user turned to another window: the picker is not wanted there.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        m_leaving.start();
    else if (event->type() == QEvent::WindowActivate)
        m_leaving.stop();
    return QWidget::event(event);
}

void PickerWindow::choose(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const PickChoices::Choice choice = m_choices.value(index.data(choiceRole).toInt());
    dismiss(false);
    Q_EMIT chosen(choice);
}

void PickerWindow::dismiss(bool cancel)
{
    m_leaving.stop();
    hide();
    if (cancel)
        Q_EMIT cancelled();
}
