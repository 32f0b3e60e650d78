// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's texts in the user's language. The language comes from the
// locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them); the
// program's own translations are built into it, Qt's own (buttons of message
// boxes, file dialogs) come from the system's Qt translations when installed.
// Qt's are taken only for a language the program itself is translated into,
// so a window never mixes two languages. English, the language of the
// sources, needs no translation. Installed for as long as the object lives;
// the application object must exist first.
class Translations
{
public:
    // Where the program's translations are built in.
    static inline const QString folder = QStringLiteral(":/translations");

    explicit Translations(const QLocale &locale = QLocale::system());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language the program's texts are shown in, e.g. "de"; empty for
    // the English of the sources.
    QString language() const;
    // Whether Qt's own texts follow it.
    bool toolkitTranslated() const { return m_toolkitInstalled; }

private:
    QTranslator m_program;
    QTranslator m_toolkit;
    bool m_programInstalled = false;
    bool m_toolkitInstalled = false;
};
