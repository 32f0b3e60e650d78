// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shell/giolibrary.h"

#include "platform/logging.h"

#include <optional>

#include <dlfcn.h>

namespace {

// Each function by its name; false (and which one) when one is missing.
template <typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        qCWarning(lcShell, "GIO has no %s: files and applications cannot be opened", name);
    return function != nullptr;
}

std::optional<GioLibrary> load()
{
    constexpr const char *file = "libgio-2.0.so.0";
    void *library = dlopen(file, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        qCWarning(lcShell, "cannot load %s, so files and applications cannot be opened: %s", file, dlerror());
        return std::nullopt;
    }
    GioLibrary gio{};
    const bool complete = resolve(library, "g_object_unref", gio.objectUnref)
                          && resolve(library, "g_error_free", gio.errorFree)
                          && resolve(library, "g_io_error_quark", gio.ioErrorQuark)
                          && resolve(library, "g_signal_connect_data", gio.signalConnectData)
                          && resolve(library, "g_variant_lookup", gio.variantLookup)
                          && resolve(library, "g_file_new_for_path", gio.fileNewForPath)
                          && resolve(library, "g_file_query_info", gio.fileQueryInfo)
                          && resolve(library, "g_file_info_get_content_type", gio.fileInfoGetContentType)
                          && resolve(library, "g_app_info_get_default_for_type", gio.appInfoGetDefaultForType)
                          && resolve(library, "g_app_info_get_id", gio.appInfoGetId)
                          && resolve(library, "g_app_info_launch", gio.appInfoLaunch)
                          && resolve(library, "g_app_info_launch_default_for_uri", gio.appInfoLaunchDefaultForUri)
                          && resolve(library, "g_app_launch_context_new", gio.appLaunchContextNew)
                          && resolve(library, "g_desktop_app_info_new", gio.desktopAppInfoNew);
    // Kept loaded (RTLD_NODELETE) either way: this handle is not needed.
    dlclose(library);
    if (!complete)
        return std::nullopt;
    return gio;
}

} // namespace

const GioLibrary *GioLibrary::get()
{
    // Thread-safe, and tried once.
    static const std::optional<GioLibrary> loaded = load();
    return loaded ? &*loaded : nullptr;
}
