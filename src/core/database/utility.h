// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Small helpers shared by the database commands.
class Utility
{
public:
    // Adds a line to a message that is collected bit by bit: an empty message
    // becomes the line, otherwise the line follows after a line feed.
    static void addToMsg(QString &message, const QString &line);
};
