// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/x11errortrap.h"

#include "platform/desktop/x11resource.h"

namespace {
X11ErrorTrap *innermost = nullptr;
XErrorHandler previousHandler = nullptr;
}

struct X11ErrorTrapHandler
{
    static int handle(Display *display, XErrorEvent *event)
    {
        for (X11ErrorTrap *trap = innermost; trap; trap = trap->m_outer) {
            if (trap->m_display == display) {
                char name[128] = {};
                XGetErrorText(display, event->error_code, name, sizeof name);
                trap->m_errors.append(QStringLiteral("%1 (request %2.%3, resource 0x%4)")
                                          .arg(QString::fromLocal8Bit(name))
                                          .arg(event->request_code)
                                          .arg(event->minor_code)
                                          .arg(event->resourceid, 0, 16));
                return 0;
            }
        }
        // Not ours (e.g. Qt's own Xlib connection): whoever handled it before.
        return previousHandler ? previousHandler(display, event) : 0;
    }
};

X11ErrorTrap::X11ErrorTrap(Display *display)
    : m_display(display)
    , m_outer(innermost)
{
    XSync(m_display, False); // earlier errors are not ours
    if (!m_outer)
        previousHandler = XSetErrorHandler(&X11ErrorTrapHandler::handle);
    innermost = this;
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(m_display, False);
    innermost = m_outer;
    if (!m_outer)
        XSetErrorHandler(previousHandler);
}

bool X11ErrorTrap::failed()
{
    XSync(m_display, False);
    return !m_errors.isEmpty();
}
