// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Which process started which, from the kernel's process list (/proc).
class ProcessTree
{
public:
    // The parent of a running process, 0 when it has ended or is unknown.
    static qint64 parentOf(qint64 processId);
    // Whether the process is the ancestor or was started by it (directly or
    // by one of its children): a program started through a launcher script
    // owns the windows its children open.
    static bool descendsFrom(qint64 processId, qint64 ancestor);
};
