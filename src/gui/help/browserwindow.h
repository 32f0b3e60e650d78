// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QUrl>

#include <functional>

class BrowserView;
class QAction;
class QComboBox;
class QLabel;
class QToolBar;

// The web browser window (frmBrowser). It shows the program's own pages
// (home, FAQ, product page) and hands every web address, web link and the
// search to the desktop's browser.
class BrowserWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Opens an address outside the program; false when it could not.
    using UrlOpener = std::function<bool(const QUrl &)>;

    static const QString homeAddress;    // "kodalin:home"
    static const QString faqAddress;     // "kodalin:faq"
    static const QString productAddress; // "kodalin:product"
    static const QString searchAddress;  // the web search the Search button opens
    static QString windowCaption() { return tr("Kodalin   Web Browser"); }

    explicit BrowserWindow(QWidget *parent = nullptr);
    ~BrowserWindow() override;

    // Default: QDesktopServices::openUrl.
    void setUrlOpener(UrlOpener opener) { m_opener = std::move(opener); }

    // The address the window opens when it is loaded (shown after being
    // closed, or for the first time).
    void setStartingAddress(const QString &address) { m_startingAddress = address; }
    QString startingAddress() const { return m_startingAddress; }

    // Help menu "&Orvane WEB" / "&FAQ WEB Page": shows the window at the
    // address, whether it is loaded already or not, and brings it forward.
    void openAt(const QString &address);

    // Goes to an address: one of the program's pages here, anything else
    // (an http(s) address, a host name, words to search for) in the
    // desktop's browser.
    void navigate(const QString &address);
    // A toolbar button by its key: "Back", "Forward", "Stop", "Refresh",
    // "Home", "Search".
    void toolbarClicked(const QString &key);
    // One tick of the caption timer.
    void timerTick();

    // True while a page is being loaded.
    bool isBusy() const { return m_busy; }
    bool isLoaded() const { return m_loaded; }

    BrowserView *view() const { return m_view; }
    QComboBox *addressBox() const { return m_address; }
    QToolBar *toolBar() const { return m_toolBar; }
    QAction *toolbarButton(const QString &key) const;
    const QTimer &captionTimer() const { return m_timer; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void addressChosen();
    void menuPage(const QString &address);
    void linkClicked(const QUrl &url);
    void pageLoaded();
    void handOff(const QUrl &url);

    UrlOpener m_opener;
    QString m_startingAddress;
    bool m_loaded = false;
    bool m_busy = false;
    QToolBar *m_toolBar;
    QLabel *m_addressLabel;
    QComboBox *m_address;
    BrowserView *m_view;
    QTimer m_timer;
};
