// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/textpage.h"

#include "gui/main/focuslosswatcher.h"
#include "gui/main/pagetextedit.h"
#include "core/state/twips.h"
#include "gui/main/widgetfactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace WidgetFactory;

TextPage::TextPage(int page, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_settings(new QWidget(this))
    , m_settingsLayout(new QVBoxLayout(m_settings))
{
    m_settings->setObjectName(QStringLiteral("picsettings%1").arg(page));
    m_settingsLayout->setContentsMargins(4, 4, 4, 4);

    m_settingsLayout->addWidget(new QLabel(tr("Tab/Button Caption"), m_settings));
    m_caption = entryBox(m_settings, QStringLiteral("txttab%1name").arg(page),
                         tr("Text that appears in the tab and the button bar.  Limited to 5 characters."));
    m_caption->setMaxLength(5);
    m_settingsLayout->addWidget(m_caption);

    m_settingsLayout->addWidget(new QLabel(tr("Tab %1 Tool Tip").arg(page), m_settings));
    m_toolTip = entryBox(m_settings, QStringLiteral("txttab%1tool").arg(page),
                         tr("Tool Tip that appears when mouse is held over Button Bar button."));
    m_settingsLayout->addWidget(m_toolTip);

    m_fontName = label(m_settings, QStringLiteral("lblfont%1").arg(page), QString());
    m_fontSize = label(m_settings, QStringLiteral("lblsize%1").arg(page), QString());
    m_settingsLayout->addWidget(m_fontName);
    m_settingsLayout->addWidget(m_fontSize);

    // Page 2's font button has always been named differently.
    const QString fontName = page == 2 ? QStringLiteral("cmdfonts2") : QStringLiteral("cmdfont%1").arg(page);
    m_font = button(m_settings, fontName, tr("Fonts"), tr("Changes the Font and Size"));
    m_indent = button(m_settings, QStringLiteral("cmdindent%1").arg(page), tr("Indent"),
                      tr("Indents the Text"));
    m_settingsLayout->addWidget(m_font);
    m_settingsLayout->addWidget(m_indent);
    m_settingsLayout->addStretch(1);

    m_textBox = new PageTextEdit(QStringLiteral("RichTextBox%1").arg(page), this);

    connect(m_caption, &QLineEdit::textChanged, this, [this](const QString &text) { Q_EMIT captionEdited(m_page, text); });
    FocusLossWatcher::watch(m_caption, [this] { Q_EMIT captionLeft(m_page); });
    FocusLossWatcher::watch(m_toolTip, [this] { Q_EMIT toolTipLeft(m_page); });
}

void TextPage::addSettingsPanel(QWidget *panel)
{
    m_settingsLayout->insertWidget(m_settingsLayout->count() - 1, panel);
}

void TextPage::showEvent(QShowEvent *event)
{
    Q_EMIT shown(m_page); // before the box paints
    QWidget::showEvent(event);
}

void TextPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The settings column is 2900 twips wide; the box fills the rest.
    const int left = Twips::toPixels(2900);
    m_settings->setGeometry(0, 0, left, height());
    m_textBox->setGeometry(left, 0, qMax(0, width() - left - Twips::toPixels(100)), height());
}
