// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

// The rich-text box of a page. Pasting while no program owns the clipboard
// hands Qt's text control empty data, on which Qt 6.4 crashes: such pastes
// are ignored.
//
// Undo is the program's own undo copy, taken by cut, whether asked for by
// key, menu or toolbar: the box keeps no undo steps of its own and leaves
// the undo and cut keys to the window's Edit commands. Tab types a tab;
// Ctrl+Tab and Ctrl+Shift+Tab leave the box.
class PageTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit PageTextEdit(const QString &objectName, QWidget *parent = nullptr);

    static bool hasUsableData(const QMimeData *source);
    // The keys the window's Edit commands answer inside the box.
    static bool isCommandKey(const QKeyEvent *key);

    // Shows another document (a page's), without undo steps of its own.
    void showDocument(QTextDocument *document);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
