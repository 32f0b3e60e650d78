// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtimeerror.h"

#include <QString>

namespace SQLite {
class Exception;
}

// Turns a failure reported by SQLite into the RuntimeError the program shows:
// the Jet-style number for its kind (damaged, read-only, locked, disk full ...)
// and a description naming the file, what was being done and SQLite's own text.
// Internal to the database engine layer.
RuntimeError sqliteError(const SQLite::Exception &error, const QString &path, const QString &action);

// The source every error of the database engine layer carries.
QString databaseErrorSource();
