// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/help/aboutbox.h"

#include "gui/dialogs/messageboxprompts.h"
#include "platform/prompts.h"
#include "gui/help/creditsscroller.h"
#include "core/state/twips.h"
#include "gui/main/widgetfactory.h"
#include "gui/main/windowplacement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace WidgetFactory;

namespace {
// The program's identity, in one place.
const QString webAddress = QStringLiteral("kodalin:home");
const QString emailAddress = QStringLiteral("feedback@kodalin.example");

// The program's mark: a rounded tile with a "K", drawn so no image file is
// needed.
QPixmap emblem(int size, const QColor &tile)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    painter.fillPath(path, tile);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("K"));
    return pixmap;
}
} // namespace

AboutBox::AboutBox(const QString &versionText, QWidget *parent)
    : QDialog(parent)
    , m_ownPrompts(std::make_unique<MessageBoxPrompts>())
    , m_prompts(*m_ownPrompts)
{
    build(versionText);
}

AboutBox::AboutBox(const QString &versionText, Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
{
    build(versionText);
}

AboutBox::~AboutBox() = default;

void AboutBox::build(const QString &versionText)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Kodalin"));

    // Left part: everything the splash shows.
    m_identity = new QWidget(this);
    auto *left = new QVBoxLayout(m_identity);
    auto *picture = label(m_identity, QStringLiteral("Picture2"), QString());
    picture->setPixmap(emblem(48, QColor(0x1f, 0x5f, 0xa8)));
    auto *title = label(m_identity, QStringLiteral("lblTitle"), QStringLiteral("KODALIN"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    auto *heading = new QHBoxLayout;
    heading->addWidget(picture);
    heading->addSpacing(8);
    heading->addWidget(title, 1);
    left->addLayout(heading);
    left->addWidget(label(m_identity, QStringLiteral("lblVersion"), versionText));
    auto *description = label(m_identity, QStringLiteral("lblDescription"), descriptionText());
    description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    left->addWidget(description);
    auto *rule = new QFrame(m_identity);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    left->addWidget(rule);
    auto *disclaimer = label(m_identity, QStringLiteral("lblDisclaimer"), disclaimerText());
    disclaimer->setWordWrap(true);
    QFont small = disclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    disclaimer->setFont(small);
    left->addWidget(disclaimer);
    left->addStretch(1);

    // Right part: acknowledgements and buttons, cut off in the splash.
    m_side = new QWidget(this);
    auto *right = new QVBoxLayout(m_side);
    auto *image = label(m_side, QStringLiteral("Image1"), QString());
    image->setPixmap(emblem(24, QColor(0x2e, 0x8b, 0x57)));
    image->setAlignment(Qt::AlignHCenter);
    right->addWidget(image);
    m_credits = new CreditsScroller(m_side);
    m_credits->setObjectName(QStringLiteral("ScrollingCredits1"));
    right->addWidget(m_credits, 1);
    m_ok = button(m_side, QStringLiteral("cmdOK"), tr("OK"));
    m_ok->setDefault(true);
    m_sysInfoButton = button(m_side, QStringLiteral("cmdSysInfo"), tr("&System Info..."));
    right->addWidget(m_ok);
    right->addWidget(m_sysInfoButton);

    // Fixed geometry in twips, as the box was laid out: the splash narrows
    // the window and so hides the right part.
    const int identityWidth = Twips::toPixels(splashWidthTwips);
    const int sideWidth = Twips::toPixels(fullWidthTwips) - identityWidth;
    const int height = qMax(Twips::toPixels(4500), left->totalHeightForWidth(identityWidth));
    m_identity->setGeometry(0, 0, identityWidth, height);
    m_side->setGeometry(identityWidth, 0, sideWidth, height);
    setFixedSize(Twips::toPixels(fullWidthTwips), height);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_credits->stop();
        accept();
    });
    connect(m_sysInfoButton, &QPushButton::clicked, this, &AboutBox::StartSysInfo);
}

void AboutBox::makeSplash()
{
    // A splash screen: no frame, no title bar or window buttons, above the
    // other windows; a click dismisses it.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_splash = true;
    setFixedWidth(Twips::toPixels(splashWidthTwips));
    m_ok->hide();
    m_sysInfoButton->hide();
    m_side->hide();
    // Every click reaches the window, none selects text.
    findChild<QLabel *>(QStringLiteral("lblDescription"))->setTextInteractionFlags(Qt::NoTextInteraction);
    setCursor(Qt::PointingHandCursor);
}

void AboutBox::prepareForMenu()
{
    // An ordinary dialog again, if it was the splash before.
    if (m_splash) {
        setWindowFlags(Qt::Dialog);
        m_splash = false;
        findChild<QLabel *>(QStringLiteral("lblDescription"))->setTextInteractionFlags(Qt::TextSelectableByMouse);
        unsetCursor();
    }
    setFixedWidth(Twips::toPixels(fullWidthTwips));
    m_side->show();
    m_ok->show();
    m_sysInfoButton->show();
    RollCredits();
    m_sysInfoButton->setEnabled(true);
}

int AboutBox::execFromMenu()
{
    prepareForMenu();
    return exec();
}

void AboutBox::RollCredits()
{
    m_credits->setText(creditsText());
    m_credits->start();
}

void AboutBox::StartSysInfo()
{
    if (!m_sysInfo.start())
        m_prompts.inform(Prompts::Icon::None, programTitle, unavailableText());
}

QString AboutBox::descriptionText()
{
    return QStringList{
        tr("Kodalin for Linux, written by the Kodalin developers"),
        tr("Copyright (C) 1999-2026 the Kodalin developers"),
        tr("Web: %1").arg(webAddress),
        tr("E-Mail: %1").arg(emailAddress),
    }.join(QLatin1Char('\n'));
}

QString AboutBox::disclaimerText()
{
    return tr(
        "Warning: Kodalin is provided \"as is\", without warranty of any kind, express or implied. "
        "It types into other programs and changes the clipboard on your behalf: check what it "
        "inserted before you save your work, and keep backups of your text pages and database. "
        "In no event shall the authors be liable for any damage or loss of data arising from "
        "the use of this program.");
}

QString AboutBox::creditsText()
{
    const QStringList lines{
        tr("The Kodalin developers"),                          // 1
        QString(),                                             // 2
        tr("would like to thank the following "),  // 3
        tr("for their help."),                     // 4
        QString(),                                             // 5
        tr("The Qt Project (Qt 6)"),               // 6
        tr("The SQLite developers (SQLite)"),      // 7
        tr("The SQLiteCpp contributors"),          // 8
        tr("The X.Org Foundation (Xlib, XTest)"),  // 9
        QString(),                                             // 10
        tr("Libraries by:"),                       // 11
        tr("GLib and GIO, the GNOME Project"),     // 12
        QStringLiteral("https://www.gtk.org"),                 // 13
        tr("Tray icon: Qt's QSystemTrayIcon"),     // 14
        tr("Rotated label: drawn with QPainter"),  // 15
        QStringLiteral(" https://www.qt.io"),                  // 16
        QString(),                                             // 17
        tr("Help pages: HTML in QTextBrowser"),    // 18
        QStringLiteral("https://doc.qt.io"),                   // 19
        QString(),                                             // 20
        tr("Compaction: SQLite's VACUUM INTO"),    // 21
        QStringLiteral("https://sqlite.org"),                  // 22
        QString(),                                             // 23
        webAddress,                                            // 24
        tr("E-Mail to: %1").arg(emailAddress),                 // 25
    };
    return lines.join(crlf);
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WindowPlacement::centerForm(this);
}

void AboutBox::mousePressEvent(QMouseEvent *event)
{
    if (m_splash) {
        hide();
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void AboutBox::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Without a window frame the splash draws its own edge.
    if (m_splash) {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void AboutBox::hideEvent(QHideEvent *event)
{
    // However the box goes away, the acknowledgements stop.
    m_credits->stop();
    QDialog::hideEvent(event);
}
