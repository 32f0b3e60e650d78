// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Opens a file the way the desktop's file manager would: a program is
// started, any other file is opened with the desktop's default application
// for its type. Also starts applications without a file.
class Shell
{
public:
    // Results at or below this are failures, with these codes:
    static constexpr int lastErrorCode = 32;
    enum Code {
        FileNotFound = 2,
        PathNotFound = 3,
        AccessDenied = 5,
        BadFormat = 11,
        NoAssociation = 31,
        UnknownFailure = 32,
        Success = 33,
    };

    virtual ~Shell() = default;
    // startedProcess, when given, receives the id of the process started
    // for it, or 0 when none is known (an application that was running
    // already took the file, say).
    virtual int open(const QString &path, qint64 *startedProcess = nullptr) = 0;

    // The desktop file id ("org.gnome.gedit.desktop") of the desktop's
    // default application for a MIME type, or empty when it names none.
    virtual QString defaultApplicationFor(const QString &mimeType) const = 0;
    // Starts the application of a desktop file id with no file; false when
    // it did not start.
    virtual bool launchApplication(const QString &desktopId) = 0;
    // Starts a program by its full path with no arguments, in the current
    // folder; false when it did not start.
    virtual bool startProgram(const QString &path) = 0;
};
