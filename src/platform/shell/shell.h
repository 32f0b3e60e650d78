#pragma once

#include <QString>

// Opens a file the way the desktop's file manager would: a program is
// started, any other file is opened with the desktop's default application
// for its type.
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
    virtual int open(const QString &path) = 0;
};
