// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

// The rich-text box of a page. Pasting while no program owns the clipboard
// hands Qt's text control empty data, on which Qt 6.4 crashes: such pastes
// are ignored.
class PageTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit PageTextEdit(const QString &objectName, QWidget *parent = nullptr);

    static bool hasUsableData(const QMimeData *source);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
