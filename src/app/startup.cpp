// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/commandline.h"
#include "app/datafolder.h"
#include "app/displaycheck.h"
#include "app/insertchannel.h"
#include "app/program.h"
#include "app/translations.h"
#include "core/state/singleinstance.h"
#include "platform/clock.h"
#include "platform/desktop/desktopfactory.h"
#include "platform/displayprobe.h"
#include "gui/dialogs/messageboxprompts.h"
#include "platform/shell/gioshell.h"
#include "gui/dialogs/qtdialogs.h"
#include "platform/terminationsignals.h"
#include "platform/terminator.h"
#include "core/settings/inisettingsstore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSessionManager>
#include <QTemporaryFile>

#include <cstdio>
#include <optional>

// The icons live in a static library, so their resource must be pulled in;
// the macro works only outside namespaces.
static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

// The page files and the database live in the data folder; say so at once
// when nothing can be saved there, rather than at the first save.
void checkDataFolder(Prompts &prompts, const QString &dataFolder)
{
    QTemporaryFile probe(QDir(dataFolder).filePath(QStringLiteral(".kodalin-write-test-XXXXXX")));
    if (probe.open())
        return;
    prompts.inform(Prompts::Icon::Exclamation, programTitle,
                   QCoreApplication::translate("Startup", "The folder %1 cannot be written to.")
                           .arg(QDir::toNativeSeparators(dataFolder))
                       + crlf
                       + QCoreApplication::translate("Startup", "Your pages can be read and edited, but saving them "
                                                                "will fail until Kodalin is started with a data "
                                                                "folder you can write to (--data-dir)."));
}

// Without a display the toolkit would abort the process; say instead what is
// needed, and choose the platform the windows are shown on.
bool chooseDisplay(const CommandLine &commandLine)
{
    const DisplayCheck::Verdict verdict =
        DisplayCheck::check(DisplayCheck::fromEnvironment(commandLine.platform, commandLine.display),
                            {DisplayProbe::x11Opens, DisplayProbe::waylandOpens, DisplayProbe::hasPlatformPlugin});
    if (!verdict.usable) {
        std::fprintf(stderr, "kodalin: %s\n", qPrintable(verdict.message));
        return false;
    }
    if (!verdict.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", verdict.platform.toLocal8Bit());
    return true;
}

// The data folder, made when missing. The program also works in it, so that
// a relative path the user gives (a snippet's location) is taken from there.
QString enterDataFolder(const QString &requested)
{
    QString error;
    const QString folder = DataFolder::prepare(requested, &error);
    if (folder.isEmpty() || !QDir::setCurrent(folder)) {
        std::fprintf(stderr, "kodalin: %s\n",
                     qPrintable(folder.isEmpty() ? error
                                                 : QStringLiteral("the data folder %1 cannot be entered.")
                                                       .arg(QDir::toNativeSeparators(folder))));
        return QString();
    }
    return folder;
}

// The ways the program can be ended from outside keep the user's unsaved
// work: the session manager's commit request asks as Exit does where the
// session allows it, and otherwise, like a termination signal or a quit from
// elsewhere, keeps the page edits as recovery copies.
void watchTheEnd(QApplication &app, Program &program)
{
    auto *terminationSignals = new TerminationSignals(&app);
    QObject::connect(terminationSignals, &TerminationSignals::received, &program, &Program::endOnSignal);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &program, [&program](QSessionManager &manager) {
        const bool mayAsk = program.hasUnsavedWork() && manager.allowsInteraction();
        if (!program.commitSession(mayAsk))
            manager.cancel();
        if (mayAsk)
            manager.release();
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &program, &Program::keepUnsavedWork);
}

int run(QApplication &app, const QString &dataFolder, bool openPicker)
{
    const Translations translations;
    QApplication::setApplicationName(QStringLiteral("Kodalin"));
    QApplication::setOrganizationName(QStringLiteral("Kodalin"));
    QApplication::setApplicationVersion(QStringLiteral(KODALIN_VERSION));
    initIconResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kodalin.png")));
    // The program ends only through its own exit sequence.
    app.setQuitOnLastWindowClosed(false);

    MessageBoxPrompts prompts;
    SingleInstance instance;
    if (!instance.acquire()) {
        const QString running = QCoreApplication::translate("Startup", "Program is already running!");
        const QString onlyOne = QCoreApplication::translate("Startup", "Only 1 copy is permitted to run at a time.");
        // Also said on the terminal, for starts from a shell or a hotkey.
        std::fprintf(stderr, "Kodalin: %s %s\n", qPrintable(running), qPrintable(onlyOne));
        prompts.inform(Prompts::Icon::Information, programTitle, running + crlf + onlyOne);
        // The user goes on in the running copy: its bar comes to the front,
        // after the box, which would otherwise take the focus from it.
        InsertChannel::requestShow();
        return 0;
    }
    ProcessTerminator terminator;
    terminator.addRelease([&instance] { instance.release(); });

    // A damaged settings file is copied aside and reported by the first
    // step of the program's start-up, before anything is written to it.
    IniSettingsStore store;
    checkDataFolder(prompts, dataFolder);

    SystemClock clock;
    QtDialogs dialogs;
    const std::unique_ptr<Desktop> desktop = DesktopFactory::create();
    GioShell shell;
    Program program({prompts, dialogs, clock, terminator, store, *desktop, shell}, dataFolder);
    InsertChannel channel([&program](const QString &what, const InsertChannel::Answer &answer) {
        program.insertOnRequest(what, answer);
    });
    channel.setShowHandler([&program] { program.bringBarToFront(); });
    channel.setPickHandler([&program] { program.openPicker(); });
    // The program ends through the terminator, past all destructors: the
    // socket file goes with it. Released before the lock, so that a copy
    // started next cannot lose its own socket to this clean-up.
    terminator.addRelease([&channel] { channel.close(); });
    watchTheEnd(app, program);
    // A second start's requests are taken once start-up is over.
    QObject::connect(&program, &Program::started, &channel, [&channel] { channel.listen(); });
    QObject::connect(&program, &Program::startFailed, &app, [] { QCoreApplication::exit(1); });
    if (!program.main())
        return 1;
    // Asked by --pick: the picker opens once start-up is over.
    if (openPicker)
        QObject::connect(&program, &Program::started, &program, &Program::openPicker);
    return app.exec();
}

} // namespace

namespace Startup {

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine commandLine = CommandLine::parse(arguments);
    // The answers given without a window come in the user's language too.
    std::optional<QCoreApplication> console;
    std::optional<Translations> translations;
    if (commandLine.action != CommandLine::Action::Run) {
        console.emplace(argc, argv);
        translations.emplace();
        commandLine = CommandLine::parse(arguments); // its message translated
    }
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(qPrintable(CommandLine::versionText()), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "kodalin: %s\n%s\n", qPrintable(commandLine.error),
                     qPrintable(QCoreApplication::translate("Startup", "Try kodalin --help.")));
        return 2;
    case CommandLine::Action::Insert: {
        QString message;
        const int code = InsertChannel::request(commandLine.insert, &message);
        if (!message.isEmpty())
            std::fprintf(stderr, "kodalin: %s\n", qPrintable(message));
        return code;
    }
    case CommandLine::Action::Pick:
        // The running copy opens it; without one, this start does.
        if (InsertChannel::requestPick())
            return 0;
        break;
    case CommandLine::Action::Run:
        break;
    }
    if (!chooseDisplay(commandLine))
        return 1;
    const QString dataFolder = enterDataFolder(commandLine.dataDir);
    if (dataFolder.isEmpty())
        return 1;
    // One application object at a time: the console's goes before the program's.
    translations.reset();
    console.reset();
    QApplication app(argc, argv);
    return run(app, dataFolder, commandLine.action == CommandLine::Action::Pick);
}

int insertAnswered(int argc, char *argv[], InsertProtocol::Exchange result, const QByteArray &answer)
{
    QCoreApplication console(argc, argv);
    Translations translations;
    QString message;
    const int code = InsertChannel::outcome(result, answer, InsertChannel::callerTimeoutMs, &message);
    if (!message.isEmpty())
        std::fprintf(stderr, "kodalin: %s\n", qPrintable(message));
    return code;
}

} // namespace Startup
