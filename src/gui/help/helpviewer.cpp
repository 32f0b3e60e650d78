// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/helpviewer.h"

#include "platform/runtimeerror.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *toolButton(QWidget *parent, const QString &name, const QString &caption, QStyle::StandardPixmap icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}
} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Kodalin Help"));
    resize(860, 600);

    m_contents = toolButton(this, QStringLiteral("cmdHelpContents"), tr("&Contents"), QStyle::SP_DirHomeIcon);
    m_back = toolButton(this, QStringLiteral("cmdHelpBack"), tr("&Back"), QStyle::SP_ArrowBack);
    m_forward = toolButton(this, QStringLiteral("cmdHelpForward"), tr("&Forward"), QStyle::SP_ArrowForward);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch(1);

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto *searchLabel = new QLabel(tr("&Search for:"), side);
    m_search = new QLineEdit(side);
    m_search->setObjectName(QStringLiteral("txtHelpSearch"));
    m_search->setPlaceholderText(tr("Type a word"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    m_list = new QListWidget(side);
    m_list->setObjectName(QStringLiteral("lstHelpTopics"));
    m_list->setAccessibleName(tr("Pages found"));
    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(m_search);
    sideLayout->addWidget(m_list, 1);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("brwHelp"));
    m_browser->setAccessibleName(tr("Help page"));
    // Links to the web open in the desktop's browser, links between pages here.
    m_browser->setOpenExternalLinks(true);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 630});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(m_contents, &QToolButton::clicked, this, [this] { request(HelpCommand::Contents); });
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::pageChanged);
    connect(m_search, &QLineEdit::textChanged, this, &HelpViewer::search);
    connect(m_search, &QLineEdit::returnPressed, this, &HelpViewer::openFirstMatch);
    connect(m_list, &QListWidget::itemClicked, this, &HelpViewer::openItem);
    connect(m_list, &QListWidget::itemActivated, this, &HelpViewer::openItem);

    search(QString());
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::request(int command, int topic)
{
    switch (command) {
    case HelpCommand::Contents:
        showPage(QStringLiteral("index.html"));
        present();
        break;
    case HelpCommand::Finder:
        if (m_browser->source().isEmpty())
            showPage(QStringLiteral("index.html"));
        present();
        m_search->setFocus(Qt::OtherFocusReason);
        m_search->selectAll();
        break;
    case HelpCommand::Topic: {
        const HelpLibrary::Page *page = m_library.pageForTopic(topic);
        if (!page)
            throw RuntimeError(ErrorNumber::InvalidCall,
                               tr("Help topic %1 does not exist in the Kodalin help").arg(topic));
        showPage(page->file);
        present();
        break;
    }
    default:
        throw RuntimeError(ErrorNumber::InvalidCall, tr("Unknown help command %1").arg(command));
    }
}

void HelpViewer::search(const QString &text)
{
    if (m_search->text() != text) {
        // Keeps box and list in step when called directly.
        const QSignalBlocker block(m_search);
        m_search->setText(text);
    }
    m_list->clear();
    const QList<HelpLibrary::Page> found = m_library.search(text);
    for (const HelpLibrary::Page &page : found) {
        auto *item = new QListWidgetItem(page.title, m_list);
        item->setData(Qt::UserRole, page.file);
    }
    if (found.isEmpty()) {
        auto *item = new QListWidgetItem(tr("(no page contains these words)"), m_list);
        item->setFlags(Qt::NoItemFlags);
    }
}

QUrl HelpViewer::currentPage() const
{
    return m_browser->source();
}

QString HelpViewer::currentTitle() const
{
    return m_browser->documentTitle();
}

void HelpViewer::showPage(const QString &file)
{
    const QUrl url = HelpLibrary::urlOf(file);
    if (m_browser->source() == url)
        return;
    m_browser->setSource(url);
}

void HelpViewer::present()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpViewer::pageChanged(const QUrl &url)
{
    const HelpLibrary::Page *page = m_library.pageForFile(HelpLibrary::fileOf(url));
    setWindowTitle(page ? tr("Kodalin Help - %1").arg(page->title) : tr("Kodalin Help"));
}

void HelpViewer::openItem(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString file = item->data(Qt::UserRole).toString();
    if (!file.isEmpty())
        showPage(file);
}

void HelpViewer::openFirstMatch()
{
    if (m_list->count() > 0)
        openItem(m_list->item(0));
}
