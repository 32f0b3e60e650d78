#include "gui/help/helpnotepad.h"

#include "platform/clock.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <QProcess>
#include <QStandardPaths>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

namespace {
struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AppInfoPtr = std::unique_ptr<GAppInfo, GObjectUnref>;

struct GErrorFree
{
    void operator()(GError *error) const { g_error_free(error); }
};

QString defaultTextApp()
{
    const AppInfoPtr app(g_app_info_get_default_for_type("text/plain", FALSE));
    if (!app)
        return QString();
    const char *id = g_app_info_get_id(app.get());
    return id ? QString::fromUtf8(id) : QString();
}

bool launchDesktopApp(const QString &id)
{
    const AppInfoPtr app(G_APP_INFO(g_desktop_app_info_new(id.toUtf8().constData())));
    if (!app)
        return false;
    GError *raw = nullptr;
    const bool started = g_app_info_launch(app.get(), nullptr, nullptr, &raw);
    const std::unique_ptr<GError, GErrorFree> error(raw);
    return started;
}

bool launch(const HelpNotepad::Editor &editor)
{
    switch (editor.kind) {
    case HelpNotepad::Editor::Kind::DesktopApp:
        return launchDesktopApp(editor.id);
    case HelpNotepad::Editor::Kind::Program:
        return QProcess::startDetached(editor.id, QStringList());
    case HelpNotepad::Editor::Kind::None:
        break;
    }
    return false;
}
} // namespace

HelpNotepad::HelpNotepad(Prompts &prompts, const Clock &clock, Paste paste)
    : m_prompts(prompts)
    , m_clock(clock)
    , m_paste(std::move(paste))
    , m_defaultApp(defaultTextApp)
    , m_finder([](const QString &name) { return QStandardPaths::findExecutable(name); })
    , m_launcher(launch)
{
}

QStringList HelpNotepad::knownEditors()
{
    return {QStringLiteral("gedit"),    QStringLiteral("gnome-text-editor"), QStringLiteral("kate"),
            QStringLiteral("kwrite"),   QStringLiteral("mousepad"),          QStringLiteral("xed"),
            QStringLiteral("pluma"),    QStringLiteral("featherpad"),        QStringLiteral("leafpad")};
}

HelpNotepad::Editor HelpNotepad::locate() const
{
    const QString id = m_defaultApp();
    if (!id.isEmpty())
        return Editor{Editor::Kind::DesktopApp, id};
    for (const QString &name : knownEditors()) {
        const QString path = m_finder(name);
        if (!path.isEmpty())
            return Editor{Editor::Kind::Program, path};
    }
    return Editor{};
}

void HelpNotepad::open()
{
    const Editor editor = locate();
    if (editor.kind == Editor::Kind::None || !m_launcher(editor))
        m_prompts.inform(Prompts::Icon::Critical, programTitle, QStringLiteral("File not found"));
    // One second by the clock, to the millisecond, while events go on: the
    // editor needs the time to map its window and take the focus.
    const QDateTime start = m_clock.now();
    QTimer tick;
    tick.start(50);
    while (start.msecsTo(m_clock.now()) < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    m_paste();
}
