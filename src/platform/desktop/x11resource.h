// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Owners for what Xlib and xcb hand out; include after the Qt headers (Xlib
// defines macros such as None and Bool).

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>

struct XFreeDeleter
{
    void operator()(void *data) const
    {
        if (data)
            XFree(data);
    }
};
template<typename T>
using XPtr = std::unique_ptr<T, XFreeDeleter>;

struct XStringListDeleter
{
    void operator()(char **list) const
    {
        if (list)
            XFreeStringList(list);
    }
};
using XStringListPtr = std::unique_ptr<char *, XStringListDeleter>;

struct XModifierKeymapDeleter
{
    void operator()(XModifierKeymap *map) const
    {
        if (map)
            XFreeModifiermap(map);
    }
};
using XModifierKeymapPtr = std::unique_ptr<XModifierKeymap, XModifierKeymapDeleter>;

struct XDisplayCloser
{
    void operator()(Display *display) const
    {
        if (display)
            XCloseDisplay(display);
    }
};
using XDisplayPtr = std::unique_ptr<Display, XDisplayCloser>;

// xcb replies are malloc'ed.
struct MallocDeleter
{
    void operator()(void *data) const { std::free(data); }
};
template<typename T>
using XcbReply = std::unique_ptr<T, MallocDeleter>;
