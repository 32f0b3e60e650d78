// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/prompts.h"

class QWidget;

// Prompts shown as QMessageBox.
class MessageBoxPrompts : public Prompts
{
public:
    Answer show(const Message &message) override;
    Reply ask(const Message &message) override;

    // CR LF and lone CR become line breaks for display.
    static QString displayText(const QString &text);
};
