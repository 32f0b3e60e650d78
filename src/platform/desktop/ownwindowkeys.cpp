// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/ownwindowkeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

int qtKey(const KeyStroke &stroke)
{
    using Key = KeyStroke::Key;
    switch (stroke.key) {
    case Key::Character:
        return stroke.character < 0x10000 ? static_cast<int>(QChar::toUpper(stroke.character)) : int(Qt::Key_unknown);
    case Key::Tab: return Qt::Key_Tab;
    case Key::Enter: return Qt::Key_Return;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Backspace: return Qt::Key_Backspace;
    case Key::Delete: return Qt::Key_Delete;
    case Key::Insert: return Qt::Key_Insert;
    case Key::Home: return Qt::Key_Home;
    case Key::End: return Qt::Key_End;
    case Key::PageUp: return Qt::Key_PageUp;
    case Key::PageDown: return Qt::Key_PageDown;
    case Key::Up: return Qt::Key_Up;
    case Key::Down: return Qt::Key_Down;
    case Key::Left: return Qt::Key_Left;
    case Key::Right: return Qt::Key_Right;
    case Key::Break: return Qt::Key_Pause;
    case Key::CapsLock: return Qt::Key_CapsLock;
    case Key::NumLock: return Qt::Key_NumLock;
    case Key::ScrollLock: return Qt::Key_ScrollLock;
    case Key::PrintScreen: return Qt::Key_Print;
    case Key::Help: return Qt::Key_Help;
    default: return Qt::Key_F1 + (static_cast<int>(stroke.key) - static_cast<int>(Key::F1));
    }
}

QString qtText(const KeyStroke &stroke)
{
    using Key = KeyStroke::Key;
    if (stroke.modifiers & (KeyStroke::Control | KeyStroke::Alt))
        return {};
    switch (stroke.key) {
    case Key::Character: {
        QString text = QString::fromUcs4(&stroke.character, 1);
        return stroke.modifiers & KeyStroke::Shift ? text.toUpper() : text;
    }
    case Key::Tab: return QStringLiteral("\t");
    case Key::Enter: return QStringLiteral("\r");
    case Key::Escape: return QStringLiteral("\x1b");
    case Key::Backspace: return QStringLiteral("\b");
    case Key::Delete: return QStringLiteral("\x7f");
    default: return {};
    }
}

}

bool OwnWindowKeys::deliver(const QList<KeyStroke> &strokes, bool wait)
{
    QObject *receiver = QGuiApplication::focusObject();
    if (!receiver)
        receiver = QGuiApplication::focusWindow();
    if (!receiver)
        return false;
    for (const KeyStroke &stroke : strokes) {
        Qt::KeyboardModifiers modifiers;
        if (stroke.modifiers & KeyStroke::Shift)
            modifiers |= Qt::ShiftModifier;
        if (stroke.modifiers & KeyStroke::Control)
            modifiers |= Qt::ControlModifier;
        if (stroke.modifiers & KeyStroke::Alt)
            modifiers |= Qt::AltModifier;
        const int key = qtKey(stroke);
        const QString text = qtText(stroke);
        if (wait) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
            QCoreApplication::sendEvent(receiver, &press);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
            QCoreApplication::sendEvent(receiver, &release);
        } else {
            QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
            QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
        }
    }
    return true;
}
