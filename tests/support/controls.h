// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <cstdlib>
#include <cstdio>

// A window's control by its objectName, as a user's script would find it.
// A missing control ends the test program with its name: every later step
// would fail anyway.
template <typename T>
T *control(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        std::abort();
    }
    return found;
}
