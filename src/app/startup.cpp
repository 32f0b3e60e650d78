#include "app/startup.h"

#include "app/program.h"
#include "app/singleinstance.h"
#include "platform/clock.h"
#include "platform/messageboxprompts.h"
#include "platform/qtdialogs.h"
#include "platform/terminator.h"
#include "settings/inisettingsstore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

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

void checkSettingsFile(IniSettingsStore &store, Prompts &prompts)
{
    try {
        const QString copy = store.keepCopyIfDamaged();
        if (copy.isEmpty())
            return;
        prompts.inform(Prompts::Icon::Exclamation, programTitle,
                       QStringLiteral("Part of the settings file ") + QDir::toNativeSeparators(store.fileName())
                           + QStringLiteral(" could not be read.") + crlf
                           + QStringLiteral("The settings that could be read are used; the file as it was is kept as ")
                           + QDir::toNativeSeparators(copy) + QStringLiteral("."));
    } catch (const RuntimeError &error) {
        prompts.inform(Prompts::Icon::Exclamation, programTitle, error.description());
    }
}

} // namespace

namespace Startup {

int run(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Kodalin"));
    QApplication::setOrganizationName(QStringLiteral("Kodalin"));
    QApplication::setApplicationVersion(QStringLiteral(KODALIN_VERSION));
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
        return 0;
    }
    ProcessTerminator terminator;
    terminator.addRelease([&instance] { instance.release(); });

    IniSettingsStore store;
    checkSettingsFile(store, prompts);
    checkStartFolder(prompts);

    SystemClock clock;
    QtDialogs dialogs;
    Program program({prompts, dialogs, clock, terminator, store});
    if (!program.main())
        return 1;
    return app.exec();
}

} // namespace Startup
