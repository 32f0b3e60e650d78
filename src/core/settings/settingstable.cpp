// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/settingstable.h"

#include <QCoreApplication>
#include <QHash>

namespace SettingsTable {

QString numberWord(int n)
{
    static const char *const words[] = {"One", "Two", "Three", "Four", "Five", "Six"};
    Q_ASSERT(n >= 1 && n <= 6);
    return QString::fromLatin1(words[n - 1]);
}

QString tabNameKey(int page)
{
    // The third page's key has always been spelled with a lower-case "n";
    // stored settings depend on it.
    if (page == 3)
        return QStringLiteral("TabThreename");
    return QStringLiteral("Tab%1Name").arg(numberWord(page));
}

QString tabToolKey(int page)
{
    return QStringLiteral("Tab%1Tool").arg(numberWord(page));
}

namespace {

std::vector<SettingDef> buildTable()
{
    using E = SettingDef::Encoding;
    std::vector<SettingDef> t;
    const auto add = [&t](const char *section, const QString &key, const QString &def, E enc, const QString &control) {
        t.push_back(SettingDef{QString::fromLatin1(section), key, def, enc, control});
    };
    const QString no;

    add("General", "ErrorOff", "False", E::Boolean, "opterroff");
    // Captions the user sees until renaming them start in the user's language.
    add("General", "FunOne", QCoreApplication::translate("SettingsTable", "Function 1, Click to change"), E::Text,
        "txtfun1");
    add("General", "FunTwo", QCoreApplication::translate("SettingsTable", "Function 2, Click to change"), E::Text,
        "txtfun2");
    add("General", "FunThree", QCoreApplication::translate("SettingsTable", "Function 3, Click to change"), E::Text,
        "txtfun3");
    add("General", "FunFour", QCoreApplication::translate("SettingsTable", "Function 4, Click to change"), E::Text,
        "txtfun4");
    add("General", "UseVB", "True", E::Boolean, "optVB");
    add("General", "UseOther", "False", E::Boolean, "optOtherProg");
    add("General", "OtherProgWin", "Visual Basic [Design]", E::Text, "cmbOtherProgWin");
    add("General", "OtherProgName", "Visual Basic", E::Text, "cmbOtherProgName");
    for (int i = 1; i <= 6; ++i)
        add("General", "OtherProg" + numberWord(i), no, E::Text, QStringLiteral("txtOtherPrg%1").arg(i));
    for (int i = 1; i <= 6; ++i)
        add("General", "OtherText" + numberWord(i), no, E::Text, QStringLiteral("txtOtherText%1").arg(i));
    // Newer than the rest; files without them load as before.
    add("General", "UseLastActive", "False", E::Boolean, "optLastActive");
    add("General", "OtherProgKeys", "^v", E::Keys, no);
    for (int i = 1; i <= 6; ++i)
        add("General", "OtherKeys" + numberWord(i), "^v", E::Keys, QStringLiteral("cmbOtherKeys%1").arg(i));

    for (int list = 1; list <= 2; ++list)
        for (int i = 1; i <= 15; ++i)
            add("Information", QStringLiteral("List%1%2").arg(list).arg(i), no, E::Text,
                QStringLiteral("txtlist%1%2").arg(list).arg(i));
    add("Information", "ErrorOn", "False", E::Boolean, "opterron");

    // Page captions and tooltips, like the field captions, start in the user's language.
    for (int i = 1; i <= 6; ++i)
        add("Preferences", tabNameKey(i), QCoreApplication::translate("SettingsTable", "Tab %1").arg(i), E::Text,
            QStringLiteral("txttab%1name").arg(i));
    for (int i = 1; i <= 6; ++i)
        add("Preferences", tabToolKey(i), QCoreApplication::translate("SettingsTable", "Tab %1 Tool Tip").arg(i),
            E::Text, QStringLiteral("txttab%1tool").arg(i));
    add("Preferences", "OpenProgram", no, E::Text, "txtopenprog");
    add("Preferences", "AutoOn", "False", E::Boolean, "optautoon");
    add("Preferences", "ISHorizontal", "True", E::Boolean, "opthorizontal");
    add("Preferences", "OnTopOnOff", "True", E::Boolean, "optontop");
    add("Preferences", "AutoOff", "True", E::Boolean, "optautooff");
    add("Preferences", "ISVertical", "False", E::Boolean, "optvertical");
    add("Preferences", "NotOnTop", "False", E::Boolean, "optnottop");
    add("Preferences", "OpenLeft", "100", E::Twips, no);
    add("Preferences", "OpenTop", "100", E::Twips, no);
    add("Preferences", "EventOn", "0", E::Check, "chkEventON");
    add("Preferences", "EventTwo", "0", E::Check, "chkEventTwo");
    add("Preferences", "BackupRem", "0", E::Check, "chkBackupReminder");
    add("Preferences", "BackDate", no, E::Date, no);
    add("Preferences", "Event", no, E::Text, "txtEvent");
    add("Preferences", "LineOne", no, E::Text, "txtLineOne");
    add("Preferences", "LineTwo", no, E::Text, "txtLineTwo");
    add("Preferences", "LineAuto", no, E::Text, "txtLineAuto");
    add("Preferences", "Trailer", no, E::Text, "txtAutoTrailer");
    // Newer than the rest; files without it ask which database to open, as
    // they always did.
    add("Preferences", "AskDatabaseAtStart", "True", E::Boolean, no);

    add("Settings", "Title", titleValue, E::Constant, no);
    return t;
}

} // namespace

const std::vector<SettingDef> &all()
{
    static const std::vector<SettingDef> table = buildTable();
    return table;
}

const SettingDef *find(const QString &key)
{
    static const QHash<QString, const SettingDef *> index = [] {
        QHash<QString, const SettingDef *> h;
        for (const auto &def : all())
            h.insert(def.key, &def);
        return h;
    }();
    return index.value(key, nullptr);
}

} // namespace SettingsTable
