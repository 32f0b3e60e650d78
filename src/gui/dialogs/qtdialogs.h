// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

// The common dialogs as Qt's own dialogs.
class QtDialogs : public Dialogs
{
public:
    std::optional<QString> openFile(QWidget *parent, const FileRequest &request) override;
    std::optional<QString> saveFile(QWidget *parent, const FileRequest &request) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;
    std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) override;
    std::optional<PrintChoice> choosePrinter(QWidget *parent, QPrinter &printer, bool hasSelection) override;
};
