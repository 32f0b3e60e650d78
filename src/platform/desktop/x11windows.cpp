// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/x11windows.h"

#include "platform/desktop/x11errortrap.h"
#include "platform/logging.h"

#include "platform/desktop/x11resource.h"
#include <X11/Xatom.h>

#include <algorithm>

X11Windows::X11Windows(Display *display)
    : m_display(display)
{
}

unsigned long X11Windows::atom(const char *name)
{
    return XInternAtom(m_display, name, False);
}

QList<unsigned long> X11Windows::longProperty(WindowId window, const char *property, unsigned long type)
{
    X11ErrorTrap trap(m_display);
    const QList<unsigned long> result = readLongProperty(window, property, type);
    return trap.failed() ? QList<unsigned long>() : result;
}

QList<unsigned long> X11Windows::readLongProperty(WindowId window, const char *property, unsigned long type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *raw = nullptr;
    const int status = XGetWindowProperty(m_display, window, atom(property), 0, 1 << 20, False, type, &actualType,
                                          &format, &count, &after, &raw);
    XPtr<unsigned char> data(raw);
    QList<unsigned long> result;
    if (status != Success || actualType != type || format != 32)
        return result;
    const auto *values = reinterpret_cast<const unsigned long *>(data.get()); // format 32 is long in Xlib
    for (unsigned long i = 0; i < count; ++i)
        result.append(values[i] & 0xFFFFFFFFul);
    return result;
}

QList<WindowId> X11Windows::windowListProperty(WindowId window, const char *property)
{
    QList<WindowId> result;
    for (unsigned long id : longProperty(window, property, XA_WINDOW))
        result.append(id);
    return result;
}

bool X11Windows::hasWindowManager()
{
    X11ErrorTrap trap(m_display);
    return readHasWindowManager();
}

bool X11Windows::readHasWindowManager()
{
    const Window root = DefaultRootWindow(m_display);
    const QList<unsigned long> check = readLongProperty(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.isEmpty())
        return false;
    // A stale property from a window manager that has gone names a dead window.
    const QList<unsigned long> self = readLongProperty(check.first(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !self.isEmpty() && self.first() == check.first();
}

QString X11Windows::caption(WindowId window)
{
    X11ErrorTrap trap(m_display);
    return readCaption(window);
}

QString X11Windows::readCaption(WindowId window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *raw = nullptr;
    const Atom utf8 = atom("UTF8_STRING");
    if (XGetWindowProperty(m_display, window, atom("_NET_WM_NAME"), 0, 1 << 16, False, utf8, &type, &format, &count,
                           &after, &raw)
        == Success) {
        XPtr<unsigned char> data(raw);
        if (type == utf8 && format == 8 && data)
            return QString::fromUtf8(reinterpret_cast<const char *>(data.get()), static_cast<int>(count));
    }
    // Older toolkits set only WM_NAME, in STRING or COMPOUND_TEXT.
    XTextProperty property{};
    if (!XGetWMName(m_display, window, &property))
        return {};
    XPtr<unsigned char> value(property.value);
    char **list = nullptr;
    int items = 0;
    if (Xutf8TextPropertyToTextList(m_display, &property, &list, &items) < Success || items < 1) {
        XStringListPtr cleanup(list);
        return {};
    }
    XStringListPtr strings(list);
    return QString::fromUtf8(strings.get()[0]);
}

QList<CaptionMatcher::Window> X11Windows::topLevels()
{
    const Window root = DefaultRootWindow(m_display);
    // One trap for the whole walk: a window that goes meanwhile is left out,
    // and the server is not waited for after each question.
    X11ErrorTrap trap(m_display);
    QList<WindowId> ids;
    if (readHasWindowManager()) {
        for (unsigned long id : readLongProperty(root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW)) // bottom to top
            ids.prepend(id);
        if (ids.isEmpty()) {
            for (unsigned long id : readLongProperty(root, "_NET_CLIENT_LIST", XA_WINDOW))
                ids.append(id);
        }
    } else {
        Window rootReturn = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, root, &rootReturn, &parent, &children, &count)) {
            qCWarning(lcDesktop, "XQueryTree on the root window failed: %s", qPrintable(trap.errors()));
            return {};
        }
        XPtr<Window> owned(children);
        for (unsigned int i = count; i-- > 0;) { // the tree lists bottom to top
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable
                && !attributes.override_redirect)
                ids.append(children[i]);
        }
    }
    QList<CaptionMatcher::Window> windows;
    for (WindowId id : std::as_const(ids)) {
        const QString text = readCaption(id);
        if (!text.isEmpty())
            windows.append({id, text});
    }
    return windows;
}

WindowId X11Windows::activeWindow()
{
    const QList<WindowId> active = windowListProperty(DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW");
    return active.isEmpty() ? 0 : active.first();
}

WindowId X11Windows::focusWindow()
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    return focus == PointerRoot ? 0 : focus;
}

bool X11Windows::contains(WindowId ancestor, WindowId window)
{
    X11ErrorTrap trap(m_display);
    const Window root = DefaultRootWindow(m_display);
    while (window && window != root) {
        if (window == ancestor)
            return true;
        Window rootReturn = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, window, &rootReturn, &parent, &children, &count))
            return false;
        XPtr<Window> owned(children);
        window = parent;
    }
    return false;
}

bool X11Windows::isActivated(WindowId window)
{
    if (hasWindowManager() && activeWindow() != window)
        return false;
    const WindowId focus = focusWindow();
    return focus && contains(window, focus);
}

bool X11Windows::requestActivation(WindowId window)
{
    if (!hasWindowManager())
        return false;
    // Source 2, a pager: window managers obey it without focus-stealing checks.
    return sendToRoot(window, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
}

namespace {
constexpr unsigned long everyWorkspace = 0xFFFFFFFFul; // _NET_WM_DESKTOP of a window on all of them
}

qint64 X11Windows::processOf(WindowId window)
{
    unsigned long pid = 0;
    return cardinal(window, "_NET_WM_PID", &pid) ? qint64(pid) : 0;
}

bool X11Windows::cardinal(WindowId window, const char *property, unsigned long *value)
{
    const QList<unsigned long> values = longProperty(window, property, XA_CARDINAL);
    if (values.isEmpty())
        return false;
    *value = values.first();
    return true;
}

bool X11Windows::sendToRoot(WindowId window, const char *messageType, long first, long second)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(messageType);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    X11ErrorTrap trap(m_display);
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    if (trap.failed()) {
        qCWarning(lcDesktop, "%s for window 0x%lx failed: %s", messageType, static_cast<unsigned long>(window),
                  qPrintable(trap.errors()));
        return false;
    }
    return true;
}

bool X11Windows::showWorkspaceOf(WindowId window)
{
    unsigned long workspace = 0;
    unsigned long shown = 0;
    if (!hasWindowManager() || !cardinal(window, "_NET_WM_DESKTOP", &workspace) || workspace == everyWorkspace
        || !cardinal(DefaultRootWindow(m_display), "_NET_CURRENT_DESKTOP", &shown) || workspace == shown)
        return false;
    qCDebug(lcDesktop, "window 0x%lx lies on workspace %lu, workspace %lu is shown: switching",
            static_cast<unsigned long>(window), workspace + 1, shown + 1);
    // Window managers that would not follow the activation there themselves
    // (or would pull the window over) follow this.
    return sendToRoot(DefaultRootWindow(m_display), "_NET_CURRENT_DESKTOP", static_cast<long>(workspace),
                      CurrentTime);
}

bool X11Windows::setOnAllWorkspaces(WindowId window, bool all)
{
    unsigned long workspace = 0;
    if (!hasWindowManager())
        return false;
    if (!all) {
        unsigned long own = 0;
        if (!cardinal(window, "_NET_WM_DESKTOP", &own) || own != everyWorkspace
            || !cardinal(DefaultRootWindow(m_display), "_NET_CURRENT_DESKTOP", &workspace))
            return true; // already on one workspace
    } else {
        workspace = everyWorkspace;
    }
    // The property counts for a window not yet mapped, the message for a mapped one.
    X11ErrorTrap trap(m_display);
    const unsigned long value = workspace;
    XChangeProperty(m_display, window, atom("_NET_WM_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&value), 1);
    if (trap.failed()) {
        qCWarning(lcDesktop, "setting the workspace of window 0x%lx failed: %s", static_cast<unsigned long>(window),
                  qPrintable(trap.errors()));
        return false;
    }
    return sendToRoot(window, "_NET_WM_DESKTOP", static_cast<long>(workspace), 2);
}

bool X11Windows::raiseAndFocus(WindowId window)
{
    X11ErrorTrap trap(m_display);
    XMapRaised(m_display, window);
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    if (trap.failed()) {
        qCWarning(lcDesktop, "raising and focusing window 0x%lx failed: %s", static_cast<unsigned long>(window),
                  qPrintable(trap.errors()));
        return false;
    }
    return true;
}

bool X11Windows::close(WindowId window)
{
    if (!window)
        return false;
    X11ErrorTrap trap(m_display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, window, &attributes) || trap.failed()) {
        qCWarning(lcDesktop, "cannot close window 0x%lx, it does not exist: %s",
                  static_cast<unsigned long>(window), qPrintable(trap.errors()));
        return false;
    }
    const Atom deleteWindow = atom("WM_DELETE_WINDOW");
    Atom *protocols = nullptr;
    int count = 0;
    bool takesDelete = false;
    if (XGetWMProtocols(m_display, window, &protocols, &count)) {
        XPtr<Atom> owned(protocols);
        takesDelete = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    if (takesDelete) {
        event.xclient.message_type = atom("WM_PROTOCOLS");
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
    } else if (hasWindowManager()) {
        return sendToRoot(window, "_NET_CLOSE_WINDOW", CurrentTime, 2); // source: a pager
    } else {
        qCWarning(lcDesktop, "window 0x%lx takes no close request and no window manager runs",
                  static_cast<unsigned long>(window));
        return false;
    }
    if (trap.failed()) {
        qCWarning(lcDesktop, "the close request to window 0x%lx failed: %s", static_cast<unsigned long>(window),
                  qPrintable(trap.errors()));
        return false;
    }
    return true;
}
