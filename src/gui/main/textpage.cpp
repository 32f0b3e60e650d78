// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main/textpage.h"

#include "gui/main/focuslosswatcher.h"
#include "gui/main/pagetextedit.h"
#include "core/state/twips.h"
#include "gui/main/widgetfactory.h"

#include <QGridLayout>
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

    // Labels wrap in the narrow column rather than being cut.
    auto *captionLabel = new QLabel(tr("Tab/Button Caption"), m_settings);
    captionLabel->setWordWrap(true);
    m_settingsLayout->addWidget(captionLabel);
    m_caption = entryBox(m_settings, QStringLiteral("txttab%1name").arg(page),
                         tr("Text that appears in the tab and the button bar.  Limited to 5 characters."));
    m_caption->setMaxLength(5);
    captionLabel->setBuddy(m_caption);
    m_settingsLayout->addWidget(m_caption);

    auto *toolTipLabel = new QLabel(tr("Tab %1 Tool Tip").arg(page), m_settings);
    toolTipLabel->setWordWrap(true);
    m_settingsLayout->addWidget(toolTipLabel);
    m_toolTip = entryBox(m_settings, QStringLiteral("txttab%1tool").arg(page),
                         tr("Tool Tip that appears when mouse is held over Button Bar button."));
    toolTipLabel->setBuddy(m_toolTip);
    m_settingsLayout->addWidget(m_toolTip);

    m_fontName = label(m_settings, QStringLiteral("lblfont%1").arg(page), QString());
    m_fontSize = label(m_settings, QStringLiteral("lblsize%1").arg(page), QString());
    m_settingsLayout->addWidget(m_fontName);
    m_settingsLayout->addWidget(m_fontSize);

    // Page 2's font button has always been named differently.
    const QString fontName = page == 2 ? QStringLiteral("cmdfonts2") : QStringLiteral("cmdfont%1").arg(page);
    m_font = button(m_settings, fontName, tr("Fonts"), tr("Changes the Font and Size"));
    m_colour = button(m_settings, QStringLiteral("cmdcolour%1").arg(page), tr("Colour"),
                      tr("Changes the Colour of the Text"));
    m_indent = button(m_settings, QStringLiteral("cmdindent%1").arg(page), tr("Indent"),
                      tr("Indents the Text"));
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_font, 0, 0);
    buttons->addWidget(m_colour, 0, 1);
    buttons->addWidget(m_indent, 1, 0);
    m_settingsLayout->addLayout(buttons);
    m_settingsLayout->addStretch(1);

    m_textBox = new PageTextEdit(QStringLiteral("RichTextBox%1").arg(page), this);
    m_textBox->setAccessibleName(tr("Text of page %1").arg(page));
    m_fontName->setAccessibleName(tr("Font Name"));
    m_fontSize->setAccessibleName(tr("Font Size"));
    orderTabs();

    connect(m_caption, &QLineEdit::textChanged, this, [this](const QString &text) { Q_EMIT captionEdited(m_page, text); });
    FocusLossWatcher::watchChange(m_caption, [this] { Q_EMIT captionLeft(m_page); });
    FocusLossWatcher::watchChange(m_toolTip, [this] { Q_EMIT toolTipLeft(m_page); });
}

void TextPage::addSettingsPanel(QWidget *panel)
{
    m_settingsLayout->insertWidget(m_settingsLayout->count() - 1, panel);
    m_panel = panel;
    for (QLabel *label : panel->findChildren<QLabel *>())
        if (!label->objectName().startsWith(QLatin1String("lbl")))
            label->setWordWrap(true);
    updateGeometry();
    orderTabs();
}

void TextPage::orderTabs()
{
    // Down the settings column, then into the page's text, where Tab types
    // a tab and Ctrl+Tab moves on.
    QList<QWidget *> order{m_caption, m_toolTip, m_font, m_colour, m_indent};
    if (m_panel) {
        const auto controls = m_panel->findChildren<QWidget *>();
        for (QWidget *control : controls)
            if (control->focusPolicy() & Qt::TabFocus)
                order << control;
    }
    order << m_textBox;
    WidgetFactory::setTabOrder(order);
}

int TextPage::columnWidth() const
{
    // 2900 twips, wider only for a control that cannot wrap its text.
    return qMax(Twips::toPixels(2900), m_settings->minimumSizeHint().width());
}

QSize TextPage::minimumSizeHint() const
{
    // The whole settings column stays in view: the window grows for it.
    const int column = columnWidth();
    return QSize(column + Twips::toPixels(100) + 60, m_settingsLayout->totalHeightForWidth(column));
}

void TextPage::showEvent(QShowEvent *event)
{
    Q_EMIT shown(m_page); // before the box paints
    QWidget::showEvent(event);
}

void TextPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The settings column on the left; the box fills the rest.
    const int left = columnWidth();
    m_settings->setGeometry(0, 0, left, height());
    m_textBox->setGeometry(left, 0, qMax(0, width() - left - Twips::toPixels(100)), height());
}
