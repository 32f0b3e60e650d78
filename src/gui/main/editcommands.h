// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextDocumentFragment>

#include <array>
#include <functional>

class Dialogs;
class PageTextEdit;
class Prompts;
class QLabel;
class QMenu;
class QWidget;

// The editing commands of the six pages and the database code box: cut with
// its undo copy, undo, copy, paste, select all, print, font, colour and
// indent.
// Members are numbered by page, 9 being the code box.
class EditCommands : public QObject
{
    Q_OBJECT
public:
    struct Box
    {
        PageTextEdit *edit;
        QLabel *fontLabel;
        QLabel *sizeLabel;
    };

    EditCommands(Prompts &prompts, Dialogs &dialogs, std::function<Box(int member)> box, QWidget *window,
                 QObject *parent = nullptr);

    // The member for the current page: 1..6 and 9, 0 for pages without one.
    static int memberFor(int page);

    void cut(int member);
    void undo(int member);
    void copy(int member);
    void paste(int member);
    void selectAll(int member);
    void print(int member);
    void font(int member);
    // The colour of the selection (or of what is typed next); pages keep it.
    void colour(int member);
    void indent(int member);

    // The box's context menu is the program's pop-up menu; releasing a
    // button shows the font at the cursor in the box's labels.
    void watchMouse(int member, QMenu *popup);
    void showFontLabels(int member);

private:
    static int slot(int member);
    bool eventFilter(QObject *watched, QEvent *event) override;

    Prompts &m_prompts;
    Dialogs &m_dialogs;
    std::function<Box(int)> m_box;
    QWidget *m_window;
    // One undo copy per box, taken by cut. The copy keeps the formatting,
    // so undo never turns a formatted page into plain text.
    std::array<QTextDocumentFragment, 7> m_undoCopies;
    std::array<bool, 7> m_hasUndoCopy{};
    // The dialog keeps its italic choice from one use to the next.
    bool m_lastItalic = false;
    QMenu *m_popup = nullptr;
};
