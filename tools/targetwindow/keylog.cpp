// SPDX-License-Identifier: GPL-3.0-or-later
#include "keylog.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWindow>

#include <cstdio>

KeyLog::KeyLog(const QString &path)
    : m_file(path)
{
    if (!path.isEmpty() && !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::fprintf(stderr, "targetwindow: cannot write %s\n", qPrintable(path));
}

bool KeyLog::eventFilter(QObject *watched, QEvent *event)
{
    // A key that is a shortcut (Alt+E for "&Edit") is offered as such to the
    // focused widget and never arrives as a key press; any other reaches the
    // window, then its widgets. Each key is logged once, by its time stamp.
    const bool offered = event->type() == QEvent::ShortcutOverride;
    if (offered || (event->type() == QEvent::KeyPress && watched->isWindowType())) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool modifierOnly = key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control
                                  || key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
        const Logged logged{key->timestamp(), key->key(), key->modifiers()};
        if (!key->isAutoRepeat() && !modifierOnly && !(logged == m_last)) {
            m_last = logged;
            const QKeyCombination combination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
            m_file.write(QKeySequence(combination).toString(QKeySequence::PortableText).toUtf8() + '\n');
            m_file.flush();
        }
    }
    return QObject::eventFilter(watched, event);
}
