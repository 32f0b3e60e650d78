// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QLocale &locale)
{
    // The languages in the user's order of preference, each also without its
    // country (de_AT finds kodalin_de); English, which needs no file, ends
    // the search where the user put it.
    const QStringList languages = locale.uiLanguages();
    for (const QString &name : languages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            return;
        if (m_program.load(wanted, QStringLiteral("kodalin"), QStringLiteral("_"), folder))
            break;
    }
    if (m_program.isEmpty())
        return;
    m_programInstalled = QCoreApplication::installTranslator(&m_program);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (m_toolkit.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder))
        m_toolkitInstalled = QCoreApplication::installTranslator(&m_toolkit);
}

Translations::~Translations()
{
    if (m_toolkitInstalled)
        QCoreApplication::removeTranslator(&m_toolkit);
    if (m_programInstalled)
        QCoreApplication::removeTranslator(&m_program);
}

QString Translations::language() const
{
    return m_programInstalled ? m_program.language() : QString();
}
