// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/insertchannel.h"

#include <QCommandLineParser>

namespace {
QStringList insertTargets()
{
    QStringList targets;
    for (const char *target : InsertProtocol::targets)
        targets << QLatin1String(target);
    return targets;
}

// The options Qt takes for itself (a session manager restarts us with
// -session), with and without a value.
const QStringList toolkitOptionsWithValue = {
    QStringLiteral("platform"),  QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),    QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("display"),         QStringLiteral("geometry"),
    QStringLiteral("title"),     QStringLiteral("name"),               QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("session"),           QStringLiteral("qmljsdebugger")};
const QStringList toolkitOptions = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                    QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync")};

// The arguments without the toolkit's options and their values; the values
// of -platform and -display are noted in line.
QStringList withoutToolkitOptions(const QStringList &arguments, CommandLine &line)
{
    QStringList ours;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString name = argument;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        const int equals = name.indexOf(QLatin1Char('='));
        const QString bare = equals < 0 ? name : name.left(equals);
        if (i > 0 && argument.startsWith(QLatin1Char('-')) && toolkitOptionsWithValue.contains(bare)) {
            QString value;
            if (equals >= 0)
                value = name.mid(equals + 1);
            else if (++i < arguments.size())
                value = arguments.at(i);
            if (bare == QLatin1String("platform"))
                line.platform = value;
            else if (bare == QLatin1String("display"))
                line.display = value;
            continue;
        }
        if (i > 0 && argument.startsWith(QLatin1Char('-')) && toolkitOptions.contains(bare))
            continue;
        ours << argument;
    }
    return ours;
}
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption insert(QStringLiteral("insert"), QString(), QStringLiteral("what"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(), QStringLiteral("folder"));
    const QCommandLineOption dataHome(QStringLiteral("data-home"), QString());
    const QCommandLineOption pick(QStringLiteral("pick"), QString());
    parser.addOptions({help, version, insert, dataDir, dataHome, pick});

    CommandLine result;
    // Options the GUI toolkit takes for itself (-display, -platform ...)
    // are not ours to refuse; anything else we do not know is a mistake
    // to say, not to start the whole program over.
    if (!parser.parse(withoutToolkitOptions(arguments, result))) {
        result.action = Action::Error;
        result.error = parser.errorText();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.action = Action::Error;
        result.error = tr("Kodalin takes no arguments besides its options, not \"%1\".")
                           .arg(parser.positionalArguments().join(QLatin1Char(' ')));
        return result;
    }
    if (parser.isSet(dataDir)) {
        result.dataDir = parser.value(dataDir);
        if (result.dataDir.isEmpty() || parser.isSet(dataHome)) {
            result.action = Action::Error;
            result.error = result.dataDir.isEmpty()
                               ? QStringLiteral("--data-dir takes the folder to keep the pages and the database in.")
                               : QStringLiteral("--data-dir and --data-home name two data folders; give one.");
            return result;
        }
    }
    if (parser.isSet(help)) {
        result.action = Action::Help;
    } else if (parser.isSet(version)) {
        result.action = Action::Version;
    } else if (parser.isSet(pick) && parser.isSet(insert)) {
        result.action = Action::Error;
        result.error = tr("--pick and --insert ask for two insertions; give one.");
    } else if (parser.isSet(pick)) {
        result.action = Action::Pick;
    } else if (parser.isSet(insert)) {
        const QString what = parser.value(insert).toLower();
        if (!insertTargets().contains(what)) {
            result.action = Action::Error;
            result.error = tr("--insert takes 1 to 6, template or code, not \"%1\".").arg(parser.value(insert));
            return result;
        }
        result.action = Action::Insert;
        result.insert = what;
    }
    return result;
}

QString CommandLine::helpText()
{
    return tr("Usage: kodalin [--data-dir FOLDER]\n"
              "       kodalin --insert 1..6|template|code\n"
              "       kodalin --pick [--data-dir FOLDER]\n"
              "\n"
              "Kodalin keeps text pages and code snippets and inserts them into the program you\n"
              "work in. Started without options it runs its Button Bar; the pages (Tab1.txt ..\n"
              "Tab6.txt) and the database (kodalin.mdb) are kept in its data folder, ~/Kodalin\n"
              "unless --data-dir names another (either is created when missing).\n"
              "\n"
              "Options:\n"
              "  --data-dir FOLDER  keep pages and database in FOLDER\n"
              "  --data-home        keep them in ~/Kodalin (the default)\n"
              "  --insert WHAT      ask the running Kodalin to insert page 1 to 6, the template or\n"
              "                     the current snippet's code into its target, as its Button Bar\n"
              "                     would; exits with 1 when none runs or the insertion failed.\n"
              "                     The answer comes as soon as the insertion has ended; after\n"
              "                     %1 seconds without one it gives up and exits with 1.\n"
              "                     Bind it to a desktop hotkey, e.g. kodalin --insert 3\n"
              "  --pick             open the picker of the running Kodalin at the pointer: type to\n"
              "                     find a page or snippet, Enter inserts it into the window you\n"
              "                     were working in. Starts Kodalin first when none runs. Bind it\n"
              "                     to a desktop hotkey.\n"
              "  -h, --help         show this help\n"
              "  -v, --version      show the version\n")
        .arg(InsertChannel::callerTimeoutMs / 1000);
}

QString CommandLine::versionText()
{
    return QStringLiteral("Kodalin %1\n").arg(QStringLiteral(KODALIN_VERSION));
}
