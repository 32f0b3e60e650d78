// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "app/commandline.h"
#include "app/insertchannel.h"
#include "app/program.h"
#include "core/state/singleinstance.h"
#include "platform/clock.h"
#include "platform/desktop/x11desktop.h"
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

// The icons live in a static library, so their resource must be pulled in;
// the macro works only outside namespaces.
static void initIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

// The page files and the database live in the start folder; say so at once
// when nothing can be saved there, rather than at the first save.
void checkStartFolder(Prompts &prompts)
{
    QTemporaryFile probe(QDir::current().filePath(QStringLiteral(".kodalin-write-test-XXXXXX")));
    if (probe.open())
        return;
    prompts.inform(Prompts::Icon::Exclamation, programTitle,
                   QStringLiteral("The folder ") + QDir::toNativeSeparators(QDir::currentPath())
                       + QStringLiteral(" cannot be written to.") + crlf
                       + QStringLiteral("Your pages can be read and edited, but saving them will fail until Kodalin "
                                        "is started in a folder you can write to."));
}

// Under Wayland with XWayland the program runs as an X11 client, so that it
// can reach the X11 programs it inserts into and serve them the clipboard.
void preferX11()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

bool enterDataHome()
{
    const QString folder = QDir::home().filePath(QStringLiteral("Kodalin"));
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        std::fprintf(stderr, "Kodalin: cannot use the folder %s\n", qPrintable(folder));
        return false;
    }
    return true;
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

int run(QApplication &app)
{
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
        // Also said on the terminal, for starts from a shell or a hotkey.
        std::fprintf(stderr, "Kodalin: Program is already running! Only 1 copy is permitted to run at a time.\n");
        prompts.inform(Prompts::Icon::Information, programTitle,
                       QStringLiteral("Program is already running!") + crlf
                           + QStringLiteral("Only 1 copy is permitted to run at a time."));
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
    checkStartFolder(prompts);

    SystemClock clock;
    QtDialogs dialogs;
    X11Desktop desktop;
    GioShell shell;
    Program program({prompts, dialogs, clock, terminator, store, desktop, shell});
    InsertChannel channel([&program](const QString &what, const InsertChannel::Answer &answer) {
        program.insertOnRequest(what, answer);
    });
    channel.setShowHandler([&program] { program.bringBarToFront(); });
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
    return app.exec();
}

} // namespace

namespace Startup {

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = CommandLine::parse(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        std::fputs(qPrintable(CommandLine::helpText()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(qPrintable(CommandLine::versionText()), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "kodalin: %s\nTry kodalin --help.\n", qPrintable(commandLine.error));
        return 2;
    case CommandLine::Action::Insert: {
        QCoreApplication app(argc, argv);
        QString message;
        const int code = InsertChannel::request(commandLine.insert, &message);
        if (!message.isEmpty())
            std::fprintf(stderr, "kodalin: %s\n", qPrintable(message));
        return code;
    }
    case CommandLine::Action::Run:
        break;
    }
    if (commandLine.dataHome && !enterDataHome())
        return 1;
    preferX11();
    QApplication app(argc, argv);
    return run(app);
}

} // namespace Startup
