// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Every message box of the program goes through this seam. Texts are composed
// exactly as the program defines them (lines joined with CR LF); the display
// turns them into line breaks.
class Prompts
{
public:
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    struct Message
    {
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        int defaultButton = 1; // 1-based position among the buttons
        QString title;
        QString text;
        // A check box below the text, such as "Do not ask again"; none when
        // empty. (Initialised, so that the boxes without one need not say so.)
        QString checkBox = QString();
        // The window the box belongs to, which alone waits for the answer
        // while other windows (the Button Bar) stay usable; none: every window
        // of the program waits.
        QObject *window = nullptr;
    };

    struct Reply
    {
        Answer answer;
        bool checkBoxTicked = false;
    };

    virtual ~Prompts() = default;
    virtual Answer show(const Message &message) = 0;
    // A box with a check box: the answer and whether the box was ticked.
    virtual Reply ask(const Message &message) { return {show(message), false}; }

    // Shorthand for a box with only an OK button.
    void inform(Icon icon, const QString &title, const QString &text)
    {
        show(Message{icon, Buttons::Ok, 1, title, text});
    }
};

// Line separator of the program's messages.
inline const QString crlf = QStringLiteral("\r\n");
// Title of boxes that state none.
inline const QString programTitle = QStringLiteral("Kodalin");
