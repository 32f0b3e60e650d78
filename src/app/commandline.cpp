// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/insertchannel.h"

#include <QCommandLineParser>

namespace {
const QStringList insertTargets = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                   QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("template"),
                                   QStringLiteral("code")};
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption insert(QStringLiteral("insert"), QString(), QStringLiteral("what"));
    const QCommandLineOption dataHome(QStringLiteral("data-home"), QString());
    parser.addOptions({help, version, insert, dataHome});

    CommandLine result;
    // Options the GUI toolkit takes for itself (-display, -platform ...)
    // are not ours to refuse.
    if (!parser.parse(arguments)) {
        const QString message = parser.errorText();
        if (!message.contains(QLatin1String("Unknown option"))) {
            result.action = Action::Error;
            result.error = message;
            return result;
        }
    }
    result.dataHome = parser.isSet(dataHome);
    if (parser.isSet(help)) {
        result.action = Action::Help;
    } else if (parser.isSet(version)) {
        result.action = Action::Version;
    } else if (parser.isSet(insert)) {
        const QString what = parser.value(insert).toLower();
        if (!insertTargets.contains(what)) {
            result.action = Action::Error;
            result.error = QStringLiteral("--insert takes 1 to 6, template or code, not \"%1\".").arg(parser.value(insert));
            return result;
        }
        result.action = Action::Insert;
        result.insert = what;
    }
    return result;
}

QString CommandLine::helpText()
{
    return QStringLiteral(
        "Usage: kodalin [--data-home]\n"
        "       kodalin --insert 1..6|template|code\n"
        "\n"
        "Kodalin keeps text pages and code snippets and inserts them into the program you\n"
        "work in. Started without options it runs its Button Bar; the pages (Tab1.txt ..\n"
        "Tab6.txt) and the database (kodalin.mdb) are kept in the folder it is started in.\n"
        "\n"
        "Options:\n"
        "  --data-home        keep pages and database in ~/Kodalin (created when missing)\n"
        "  --insert WHAT      ask the running Kodalin to insert page 1 to 6, the template or\n"
        "                     the current snippet's code into its target, as its Button Bar\n"
        "                     would; exits with 1 when none runs or the insertion failed.\n"
        "                     The answer comes as soon as the insertion has ended; after\n"
        "                     %1 seconds without one it gives up and exits with 1.\n"
        "                     Bind it to a desktop hotkey, e.g. kodalin --insert 3\n"
        "  -h, --help         show this help\n"
        "  -v, --version      show the version\n")
        .arg(InsertChannel::callerTimeoutMs / 1000);
}

QString CommandLine::versionText()
{
    return QStringLiteral("Kodalin %1\n").arg(QStringLiteral(KODALIN_VERSION));
}
