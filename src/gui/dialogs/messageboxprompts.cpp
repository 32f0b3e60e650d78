// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialogs/messageboxprompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

QString MessageBoxPrompts::displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

Prompts::Answer MessageBoxPrompts::show(const Message &message)
{
    return ask(message).answer;
}

Prompts::Reply MessageBoxPrompts::ask(const Message &message)
{
    // A box of one window holds up that window alone (its parent).
    auto *owner = qobject_cast<QWidget *>(message.window);
    QMessageBox box(owner ? owner->window() : QApplication::activeWindow());
    if (owner)
        box.setWindowModality(Qt::WindowModal);
    box.setWindowTitle(message.title);
    box.setText(displayText(message.text));
    switch (message.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }

    std::vector<std::pair<QMessageBox::StandardButton, Answer>> buttons;
    switch (message.buttons) {
    case Buttons::Ok: buttons = {{QMessageBox::Ok, Answer::Ok}}; break;
    case Buttons::OkCancel: buttons = {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}}; break;
    case Buttons::YesNo: buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}}; break;
    case Buttons::YesNoCancel:
        buttons = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
        break;
    }
    QMessageBox::StandardButtons all;
    for (const auto &b : buttons)
        all |= b.first;
    box.setStandardButtons(all);
    const int defaultIndex = qBound(1, message.defaultButton, int(buttons.size())) - 1;
    box.setDefaultButton(buttons[std::size_t(defaultIndex)].first);
    // Closing the box with Escape or its close button: Cancel where there is
    // one, otherwise the last button.
    box.setEscapeButton(buttons.back().first);
    if (!message.checkBox.isEmpty()) {
        auto *checkBox = new QCheckBox(message.checkBox, &box);
        checkBox->setObjectName(QStringLiteral("promptCheckBox"));
        box.setCheckBox(checkBox);
    }

    const auto clicked = QMessageBox::StandardButton(box.exec());
    const bool ticked = box.checkBox() && box.checkBox()->isChecked();
    for (const auto &b : buttons)
        if (b.first == clicked)
            return {b.second, ticked};
    return {buttons.back().second, ticked};
}
