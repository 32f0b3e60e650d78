// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

// The GIO functions the shell calls, from the library loaded the first time
// one is needed. Opening a file or starting an application is rare, and GIO
// brings six libraries with it that every start would otherwise load.
// Only the declarations of GIO's headers are used here: the program is not
// linked with it.
struct GioLibrary
{
    // The library's functions; nullptr (and a warning, said once) when it
    // cannot be loaded. Loaded once, kept for the rest of the run: GLib's
    // type system cannot be unloaded.
    static const GioLibrary *get();

    decltype(&::g_object_unref) objectUnref;
    decltype(&::g_error_free) errorFree;
    decltype(&::g_io_error_quark) ioErrorQuark;
    decltype(&::g_signal_connect_data) signalConnectData;
    decltype(&::g_variant_lookup) variantLookup;
    decltype(&::g_file_new_for_path) fileNewForPath;
    decltype(&::g_file_query_info) fileQueryInfo;
    decltype(&::g_file_info_get_content_type) fileInfoGetContentType;
    decltype(&::g_app_info_get_default_for_type) appInfoGetDefaultForType;
    decltype(&::g_app_info_get_id) appInfoGetId;
    decltype(&::g_app_info_launch) appInfoLaunch;
    decltype(&::g_app_info_launch_default_for_uri) appInfoLaunchDefaultForUri;
    decltype(&::g_app_launch_context_new) appLaunchContextNew;
    decltype(&::g_desktop_app_info_new) desktopAppInfoNew;
};
