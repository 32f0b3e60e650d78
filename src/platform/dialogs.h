// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

// The common dialogs: file open and save, font, colour, print. Each returns nothing
// when the user cancels. saveFile() asks before it returns an existing file:
// a name it returns may be replaced.
class Dialogs
{
public:
    struct FileRequest
    {
        QString title;
        QString folder;
        QString fileName; // initial file name
        QString filter;   // Qt filter text, e.g. "Databases (*.mdb)"
    };

    virtual ~Dialogs() = default;
    virtual std::optional<QString> openFile(QWidget *parent, const FileRequest &request) = 0;
    virtual std::optional<QString> saveFile(QWidget *parent, const FileRequest &request) = 0;
    virtual std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) = 0;
    virtual std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) = 0;

    struct PrintChoice
    {
        bool selectionOnly = false;
    };
    // Lets the user set up printer; the selection option is offered (and
    // preselected) when there is a selection. Nothing on Cancel.
    virtual std::optional<PrintChoice> choosePrinter(QWidget *parent, QPrinter &printer, bool hasSelection) = 0;
};
