// SPDX-License-Identifier: GPL-3.0-or-later
// targetwindow --caption <text> [--out <file>] [--keys <file>] [--read-only] [--replace]
// A window that takes pastes and reports them (see TargetWindow).
#include "keylog.h"
#include "targetwindow.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("A window to insert text into."));
    options.addHelpOption();
    // Not "--title": QGuiApplication takes that one for itself.
    options.addOption({QStringLiteral("caption"), QStringLiteral("Window caption."), QStringLiteral("text"),
                       QStringLiteral("Target Window")});
    options.addOption({QStringLiteral("out"), QStringLiteral("File that receives every paste."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("keys"), QStringLiteral("File that receives a line for every key pressed."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("read-only"), QStringLiteral("Never take a paste.")});
    options.addOption({QStringLiteral("replace"), QStringLiteral("Each paste replaces the whole text.")});
    options.process(app);

    TargetWindow window(options.value(QStringLiteral("caption")), options.value(QStringLiteral("out")),
                        options.isSet(QStringLiteral("read-only")), options.isSet(QStringLiteral("replace")));
    if (options.isSet(QStringLiteral("out")) && !window.outputOpen())
        return 2;
    KeyLog keyLog(options.value(QStringLiteral("keys")));
    if (options.isSet(QStringLiteral("keys"))) {
        if (!keyLog.isOpen())
            return 2;
        app.installEventFilter(&keyLog);
    }
    window.show();
    return app.exec();
}
