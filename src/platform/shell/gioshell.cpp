// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/gioshell.h"

#include "platform/logging.h"
#include "platform/shell/giolibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <memory>

namespace {
struct GObjectDeleter
{
    void operator()(gpointer object) const
    {
        if (object)
            GioLibrary::get()->objectUnref(object);
    }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

struct GErrorDeleter
{
    void operator()(GError *error) const
    {
        if (error)
            GioLibrary::get()->errorFree(error);
    }
};

// An executable file the kernel can start: an ELF binary or a script with
// an interpreter line.
bool hasProgramFormat(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("\x7f" "ELF") || head.startsWith("#!");
}

int contentTypeCheck(const QString &path)
{
    const GioLibrary *gio = GioLibrary::get();
    if (!gio)
        return Shell::UnknownFailure;
    GObjectPtr<GFile> file(gio->fileNewForPath(QFile::encodeName(path).constData()));
    GError *rawError = nullptr;
    GObjectPtr<GFileInfo> info(gio->fileQueryInfo(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                  G_FILE_QUERY_INFO_NONE, nullptr, &rawError));
    std::unique_ptr<GError, GErrorDeleter> error(rawError);
    if (!info) {
        qCWarning(lcShell, "no file type for %s: %s", qPrintable(path), error ? error->message : "unknown error");
        return error && error->domain == gio->ioErrorQuark() && error->code == G_IO_ERROR_PERMISSION_DENIED
                   ? Shell::AccessDenied
                   : Shell::UnknownFailure;
    }
    const char *type = gio->fileInfoGetContentType(info.get());
    if (!type)
        return Shell::NoAssociation;
    GObjectPtr<GAppInfo> app(gio->appInfoGetDefaultForType(type, FALSE));
    return app ? Shell::Success : Shell::NoAssociation;
}
} // namespace

int GioShell::check(const QString &path, bool *isProgram)
{
    *isProgram = false;
    const QFileInfo info(path);
    if (path.isEmpty())
        return FileNotFound;
    if (!info.exists())
        return QFileInfo(info.absolutePath()).isDir() ? FileNotFound : PathNotFound;
    if (!info.isReadable())
        return AccessDenied;
    if (info.isFile() && info.isExecutable()) {
        *isProgram = true;
        return hasProgramFormat(path) ? Success : BadFormat;
    }
    return contentTypeCheck(path);
}

int GioShell::open(const QString &path, qint64 *startedProcess)
{
    qint64 ignored = 0;
    qint64 &process = startedProcess ? *startedProcess : ignored;
    process = 0;
    bool isProgram = false;
    const int checked = check(path, &isProgram);
    if (checked <= lastErrorCode)
        return checked;
    const QFileInfo info(path);
    if (isProgram) {
        // Started in its own folder, with no arguments.
        if (!QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath(), &process)) {
            qCWarning(lcShell, "could not start %s", qPrintable(path));
            return UnknownFailure;
        }
        return Success;
    }
    const GioLibrary *gio = GioLibrary::get();
    if (!gio)
        return UnknownFailure;
    const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded();
    GError *rawError = nullptr;
    // The launch context tells the id of the process it started, if it
    // started one.
    GObjectPtr<GAppLaunchContext> context(gio->appLaunchContextNew());
    struct Launched
    {
        const GioLibrary *gio;
        qint64 *process;
    } launchedTo{gio, &process};
    gio->signalConnectData(context.get(), "launched",
                           G_CALLBACK(+[](GAppLaunchContext *, GAppInfo *, GVariant *data, gpointer target) {
                               const auto *to = static_cast<const Launched *>(target);
                               gint32 pid = 0;
                               if (data && to->gio->variantLookup(data, "pid", "i", &pid))
                                   *to->process = pid;
                           }),
                           &launchedTo, nullptr, GConnectFlags(0));
    const gboolean launched = gio->appInfoLaunchDefaultForUri(uri.constData(), context.get(), &rawError);
    std::unique_ptr<GError, GErrorDeleter> error(rawError);
    if (!launched) {
        qCWarning(lcShell, "could not open %s: %s", qPrintable(path), error ? error->message : "unknown error");
        if (error && error->domain == gio->ioErrorQuark() && error->code == G_IO_ERROR_NOT_SUPPORTED)
            return NoAssociation;
        return UnknownFailure;
    }
    return Success;
}

QString GioShell::defaultApplicationFor(const QString &mimeType) const
{
    const GioLibrary *gio = GioLibrary::get();
    if (!gio)
        return QString();
    const GObjectPtr<GAppInfo> app(gio->appInfoGetDefaultForType(mimeType.toUtf8().constData(), FALSE));
    const char *id = app ? gio->appInfoGetId(app.get()) : nullptr;
    const QString desktopId = id ? QString::fromUtf8(id) : QString();
    qCDebug(lcShell, "default application for %s: %s", qPrintable(mimeType),
            desktopId.isEmpty() ? "none" : qPrintable(desktopId));
    return desktopId;
}

bool GioShell::launchApplication(const QString &desktopId)
{
    const GioLibrary *gio = GioLibrary::get();
    if (!gio)
        return false;
    const GObjectPtr<GDesktopAppInfo> app(gio->desktopAppInfoNew(desktopId.toUtf8().constData()));
    if (!app) {
        qCWarning(lcShell, "no application has the desktop file id %s", qPrintable(desktopId));
        return false;
    }
    GError *rawError = nullptr;
    // A desktop application is an application: the same object.
    const gboolean launched = gio->appInfoLaunch(reinterpret_cast<GAppInfo *>(app.get()), nullptr, nullptr, &rawError);
    std::unique_ptr<GError, GErrorDeleter> error(rawError);
    if (!launched) {
        qCWarning(lcShell, "could not start %s: %s", qPrintable(desktopId), error ? error->message : "unknown error");
        return false;
    }
    return true;
}

bool GioShell::startProgram(const QString &path)
{
    if (!QProcess::startDetached(path, QStringList())) {
        qCWarning(lcShell, "could not start %s", qPrintable(path));
        return false;
    }
    return true;
}
