// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

typedef struct _XDisplay Display;

// Collects the X errors of the requests made on one display while it lives,
// instead of letting Xlib's default handler end the program. Nests.
class X11ErrorTrap
{
public:
    explicit X11ErrorTrap(Display *display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;

    // Waits for the server to answer everything sent so far, then tells
    // whether any of it failed.
    bool failed();
    // The failed requests so far, e.g. "BadWindow (request 20, resource 0x1e00007)".
    QString errors() const { return m_errors.join(QLatin1String("; ")); }
    void clear() { m_errors.clear(); }

private:
    friend struct X11ErrorTrapHandler;
    Display *m_display;
    X11ErrorTrap *m_outer;
    QStringList m_errors;
};
