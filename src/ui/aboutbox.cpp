#include "ui/aboutbox.h"

#include "ui/twips.h"
#include "ui/widgetfactory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace WidgetFactory;

AboutBox::AboutBox(const QString &versionText, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Kodalin"));
    auto *layout = new QVBoxLayout(this);
    auto *title = label(this, QStringLiteral("lblTitle"), QStringLiteral("KODALIN"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    layout->addWidget(label(this, QStringLiteral("lblVersion"), versionText));
    layout->addWidget(label(this, QStringLiteral("lblDescription"),
                            QStringLiteral("Keeps your text and code, and inserts it into the program you work in.")));
    auto *buttons = new QHBoxLayout;
    m_ok = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    m_sysInfo = button(this, QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."));
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_sysInfo);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::makeSplash()
{
    setFixedWidth(Twips::toPixels(5775));
    m_ok->hide();
    m_sysInfo->hide();
}
