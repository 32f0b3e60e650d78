// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class PageTextEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// One of the six text pages: its rich-text box and, left of it, the page's
// settings (caption, Button Bar tooltip, font and indent).
class TextPage : public QWidget
{
    Q_OBJECT
public:
    // page: 1..6
    TextPage(int page, QWidget *parent = nullptr);

    int page() const { return m_page; }
    PageTextEdit *textBox() const { return m_textBox; }
    QLineEdit *captionBox() const { return m_caption; }
    QLineEdit *toolTipBox() const { return m_toolTip; }
    QLabel *fontLabel() const { return m_fontName; }
    QLabel *sizeLabel() const { return m_fontSize; }
    QPushButton *fontButton() const { return m_font; }
    QPushButton *colourButton() const { return m_colour; }
    QPushButton *indentButton() const { return m_indent; }
    // Extra controls of pages 1 and 2 go below the page's own settings.
    void addSettingsPanel(QWidget *panel);
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void captionEdited(int page, const QString &caption);
    void captionLeft(int page);
    void toolTipLeft(int page);
    // The page is about to be seen (its tab chosen in a shown window).
    void shown(int page);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void orderTabs();
    int columnWidth() const;

    int m_page;
    QWidget *m_panel = nullptr;
    QWidget *m_settings;
    QVBoxLayout *m_settingsLayout;
    QLineEdit *m_caption;
    QLineEdit *m_toolTip;
    QLabel *m_fontName;
    QLabel *m_fontSize;
    QPushButton *m_font;
    QPushButton *m_colour;
    QPushButton *m_indent;
    PageTextEdit *m_textBox;
};
