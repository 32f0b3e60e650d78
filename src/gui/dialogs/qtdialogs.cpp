// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/qtdialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
QString startPath(const Dialogs::FileRequest &request)
{
    if (request.fileName.isEmpty())
        return request.folder;
    if (QDir::isAbsolutePath(request.fileName))
        return request.fileName;
    return QDir(request.folder).filePath(request.fileName);
}
}

std::optional<QString> QtDialogs::openFile(QWidget *parent, const FileRequest &request)
{
    const QString chosen = QFileDialog::getOpenFileName(parent, request.title, startPath(request), request.filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QString> QtDialogs::saveFile(QWidget *parent, const FileRequest &request)
{
    const QString chosen = QFileDialog::getSaveFileName(parent, request.title, startPath(request), request.filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QFont> QtDialogs::chooseFont(QWidget *parent, const QFont &initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<QColor> QtDialogs::chooseColor(QWidget *parent, const QColor &initial)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<Dialogs::PrintChoice> QtDialogs::choosePrinter(QWidget *parent, QPrinter &printer, bool hasSelection)
{
    QPrintDialog dialog(&printer, parent);
    // No page range; the selection option only when there is one, chosen.
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    options.setFlag(QAbstractPrintDialog::PrintPageRange, false);
    options.setFlag(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog.setOptions(options);
    if (hasSelection)
        printer.setPrintRange(QPrinter::Selection);
    else
        printer.setPrintRange(QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PrintChoice{printer.printRange() == QPrinter::Selection};
}
