// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QObject>

// Writes a line for every key press the program receives, with the modifiers
// held, e.g. "Alt+E", "P", "Ctrl+V": what the target saw, not what was meant.
class KeyLog : public QObject
{
public:
    explicit KeyLog(const QString &path);
    bool isOpen() const { return m_file.isOpen(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Logged
    {
        quint64 timestamp = 0;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        bool operator==(const Logged &other) const
        {
            return timestamp == other.timestamp && key == other.key && modifiers == other.modifiers;
        }
    };

    QFile m_file;
    Logged m_last;
};
