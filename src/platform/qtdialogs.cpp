#include "platform/qtdialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>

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
