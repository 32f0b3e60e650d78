// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/processtree.h"

#include <QByteArray>
#include <QFile>

qint64 ProcessTree::parentOf(qint64 processId)
{
    if (processId <= 0)
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid ...": the name may hold blanks and brackets, so
    // the fields are counted from the last closing bracket.
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    if (end < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

bool ProcessTree::descendsFrom(qint64 processId, qint64 ancestor)
{
    if (processId <= 0 || ancestor <= 0)
        return false;
    // Bounded: a process list that changes while it is read cannot loop.
    for (int depth = 0; depth < 64 && processId > 1; ++depth) {
        if (processId == ancestor)
            return true;
        processId = parentOf(processId);
    }
    return processId == ancestor;
}
