// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/browserwindow.h"

#include "gui/help/browserview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrlQuery>
#include <QVBoxLayout>

const QString BrowserWindow::homeAddress = QStringLiteral("kodalin:home");
const QString BrowserWindow::faqAddress = QStringLiteral("kodalin:faq");
const QString BrowserWindow::productAddress = QStringLiteral("kodalin:product");
const QString BrowserWindow::searchAddress = QStringLiteral("https://duckduckgo.com/");

namespace {
struct ToolButton
{
    const char *key;
    const char *caption;
    const char *toolTip;
    QStyle::StandardPixmap icon;
};

const ToolButton toolButtons[] = {
    {"Back", QT_TRANSLATE_NOOP("BrowserWindow", "Back"), QT_TRANSLATE_NOOP("BrowserWindow", "Back"),
     QStyle::SP_ArrowBack},
    {"Forward", QT_TRANSLATE_NOOP("BrowserWindow", "Forward"), QT_TRANSLATE_NOOP("BrowserWindow", "Forward"),
     QStyle::SP_ArrowForward},
    {"Stop", QT_TRANSLATE_NOOP("BrowserWindow", "Stop"), QT_TRANSLATE_NOOP("BrowserWindow", "Stop"),
     QStyle::SP_BrowserStop},
    {"Refresh", QT_TRANSLATE_NOOP("BrowserWindow", "Refresh"), QT_TRANSLATE_NOOP("BrowserWindow", "Refresh"),
     QStyle::SP_BrowserReload},
    {"Home", QT_TRANSLATE_NOOP("BrowserWindow", "Home"), QT_TRANSLATE_NOOP("BrowserWindow", "Home"),
     QStyle::SP_DirHomeIcon},
    {"Search", QT_TRANSLATE_NOOP("BrowserWindow", "Search"),
     QT_TRANSLATE_NOOP("BrowserWindow", "Search the Internet"), QStyle::SP_FileDialogContentsView},
};

constexpr int captionTickMs = 250;

bool isWebScheme(const QString &scheme)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                     QStringLiteral("mailto"), QStringLiteral("file")};
    return schemes.contains(scheme.toLower());
}
} // namespace

BrowserWindow::BrowserWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(windowCaption());
    resize(760, 560);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->menuAction()->setObjectName(QStringLiteral("mnufile"));
    QAction *close = file->addAction(tr("&Close"));
    close->setObjectName(QStringLiteral("mnuclose"));
    connect(close, &QAction::triggered, this, &QWidget::close);
    QMenu *connections = menuBar()->addMenu(tr("&Orvane Connections"));
    connections->menuAction()->setObjectName(QStringLiteral("mnuorvanecont"));
    const struct
    {
        const char *caption;
        const char *name;
        const QString &address;
    } pages[] = {{QT_TR_NOOP("Orvane &Home"), "mnuorvanehome", homeAddress},
                 {QT_TR_NOOP("FA&Q's"), "mnuwebfaq", faqAddress},
                 {QT_TR_NOOP("&Kodalin's Web Page"), "mnukodalin", productAddress}};
    for (const auto &page : pages) {
        QAction *action = connections->addAction(tr(page.caption));
        action->setObjectName(QString::fromLatin1(page.name));
        const QString address = page.address;
        connect(action, &QAction::triggered, this, [this, address] { menuPage(address); });
    }

    m_toolBar = addToolBar(tr("Navigation"));
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolButton &b : toolButtons) {
        const QString key = QString::fromLatin1(b.key);
        QAction *action = m_toolBar->addAction(style()->standardIcon(b.icon), tr(b.caption));
        action->setObjectName(key);
        action->setData(key);
        action->setToolTip(tr(b.toolTip));
        connect(action, &QAction::triggered, this, [this, key] { toolbarClicked(key); });
    }

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(3, 3, 3, 3);
    auto *addressPanel = new QWidget(central);
    addressPanel->setObjectName(QStringLiteral("picAddress"));
    auto *addressLayout = new QVBoxLayout(addressPanel);
    addressLayout->setContentsMargins(0, 0, 0, 0);
    addressLayout->setSpacing(1);
    m_addressLabel = new QLabel(tr("&Address:"), addressPanel);
    m_addressLabel->setObjectName(QStringLiteral("lblAddress"));
    m_address = new QComboBox(addressPanel);
    m_address->setObjectName(QStringLiteral("cboAddress"));
    m_address->setEditable(true);
    // The window adds addresses itself; Enter only navigates.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_addressLabel->setBuddy(m_address);
    addressLayout->addWidget(m_addressLabel);
    addressLayout->addWidget(m_address);
    m_view = new BrowserView(central);
    m_view->setObjectName(QStringLiteral("brwWebBrowser"));
    m_view->setAccessibleName(tr("Web page"));
    layout->addWidget(addressPanel);
    layout->addWidget(m_view, 1);
    setCentralWidget(central);
    statusBar();

    m_timer.setInterval(captionTickMs);
    connect(&m_timer, &QTimer::timeout, this, &BrowserWindow::timerTick);
    connect(m_address, qOverload<int>(&QComboBox::activated), this, &BrowserWindow::addressChosen);
    // Enter is taken before the line edit sees it: a Return that the line
    // edit passes on reaches it a second time through the combo box.
    m_address->lineEdit()->installEventFilter(this);
    connect(m_view, &QTextBrowser::anchorClicked, this, &BrowserWindow::linkClicked);
    connect(m_view, &QTextBrowser::sourceChanged, this, &BrowserWindow::pageLoaded);
}

BrowserWindow::~BrowserWindow() = default;

QAction *BrowserWindow::toolbarButton(const QString &key) const
{
    const QList<QAction *> actions = m_toolBar->actions();
    for (QAction *action : actions) {
        if (action->data().toString() == key)
            return action;
    }
    return nullptr;
}

bool BrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_address->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addressChosen();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void BrowserWindow::openAt(const QString &address)
{
    if (m_loaded) {
        m_address->setEditText(address);
        m_timer.start();
        navigate(address);
    } else {
        m_startingAddress = address;
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void BrowserWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_loaded)
        load();
}

void BrowserWindow::closeEvent(QCloseEvent *event)
{
    // Closing unloads: the next show starts again at the starting address.
    m_timer.stop();
    m_loaded = false;
    QMainWindow::closeEvent(event);
}

void BrowserWindow::load()
{
    m_loaded = true;
    if (m_startingAddress.isEmpty())
        return;
    m_address->setEditText(m_startingAddress);
    if (m_address->findText(m_startingAddress) < 0)
        m_address->addItem(m_startingAddress);
    m_timer.start();
    navigate(m_startingAddress);
}

void BrowserWindow::navigate(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return;
    const QUrl url(text);
    if (url.scheme().compare(BrowserView::scheme, Qt::CaseInsensitive) == 0) {
        if (BrowserView::isOwnPage(url)) {
            m_busy = true;
            m_view->setSource(url);
            m_busy = false;
            pageLoaded();
        } else {
            statusBar()->showMessage(tr("There is no page %1").arg(text));
        }
        return;
    }
    if (url.isValid() && isWebScheme(url.scheme())) {
        handOff(url);
    } else if (!text.contains(QLatin1Char(' ')) && text.contains(QLatin1Char('.'))) {
        handOff(QUrl(QStringLiteral("https://") + text));
    } else {
        QUrl search(searchAddress);
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("q"), text);
        search.setQuery(query);
        handOff(search);
    }
}

void BrowserWindow::toolbarClicked(const QString &key)
{
    m_timer.start();
    if (key == QLatin1String("Back")) {
        m_view->backward();
    } else if (key == QLatin1String("Forward")) {
        m_view->forward();
    } else if (key == QLatin1String("Refresh")) {
        m_view->reload();
    } else if (key == QLatin1String("Home")) {
        navigate(homeAddress);
    } else if (key == QLatin1String("Search")) {
        handOff(QUrl(searchAddress));
    } else if (key == QLatin1String("Stop")) {
        // Pages load in one step, so nothing is ever left half-loaded.
        m_timer.stop();
        setWindowTitle(m_view->pageName().isEmpty() ? windowCaption() : m_view->pageName());
    }
}

void BrowserWindow::timerTick()
{
    if (m_busy) {
        setWindowTitle(tr("Working..."));
        return;
    }
    m_timer.stop();
    if (!m_view->source().isEmpty())
        setWindowTitle(m_view->pageName());
}

void BrowserWindow::addressChosen()
{
    m_timer.start();
    navigate(m_address->currentText());
}

void BrowserWindow::menuPage(const QString &address)
{
    m_address->setEditText(address);
    navigate(m_address->currentText());
}

void BrowserWindow::linkClicked(const QUrl &url)
{
    navigate(url.toString());
}

void BrowserWindow::pageLoaded()
{
    // "Download complete": the caption names the page.
    setWindowTitle(m_view->pageName());
    const QString address = m_view->source().toString();
    if (m_address->currentText() != address)
        m_address->setEditText(address);
}

void BrowserWindow::handOff(const QUrl &url)
{
    const QString shown = url.toDisplayString();
    if (m_opener(url))
        statusBar()->showMessage(tr("Opened in your web browser: %1").arg(shown));
    else
        statusBar()->showMessage(tr("Your web browser could not open %1").arg(shown));
}
