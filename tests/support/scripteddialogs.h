// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <QPrinter>
#include <QStringList>

#include <deque>

// Answers the common dialogs from queues and records what was asked; an
// empty queue answers Cancel.
class ScriptedDialogs : public Dialogs
{
public:
    std::optional<QString> openFile(QWidget *, const FileRequest &request) override
    {
        requests.push_back(request);
        return next(files);
    }
    std::optional<QString> saveFile(QWidget *, const FileRequest &request) override
    {
        requests.push_back(request);
        return next(files);
    }
    std::optional<QFont> chooseFont(QWidget *, const QFont &initial) override
    {
        fontPresets.push_back(initial);
        return next(fonts);
    }
    std::optional<QColor> chooseColor(QWidget *, const QColor &initial) override
    {
        colorPresets.push_back(initial);
        return next(colors);
    }
    std::optional<PrintChoice> choosePrinter(QWidget *, QPrinter &printer, bool hasSelection) override
    {
        printSelectionOffered.push_back(hasSelection);
        if (printChoices.empty())
            return std::nullopt;
        // Prints into a PDF file the test reads back.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile);
        return next(printChoices);
    }

    std::deque<std::optional<QString>> files;
    std::deque<std::optional<QFont>> fonts;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<PrintChoice>> printChoices;
    QString printFile;

    QList<FileRequest> requests;
    QList<QFont> fontPresets;
    QList<QColor> colorPresets;
    QList<bool> printSelectionOffered;

private:
    template <typename T>
    static std::optional<T> next(std::deque<std::optional<T>> &queue)
    {
        if (queue.empty())
            return std::nullopt;
        const auto answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};
