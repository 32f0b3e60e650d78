// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/keystrokeparser.h"

#include "platform/runtimeerror.h"

#include <QHash>

#include <vector>

namespace {

constexpr int maximumRepeat = 100000;

const QHash<QString, KeyStroke::Key> &namedKeys()
{
    using Key = KeyStroke::Key;
    static const QHash<QString, Key> keys = [] {
        QHash<QString, Key> k{
            {QStringLiteral("TAB"), Key::Tab},
            {QStringLiteral("ENTER"), Key::Enter},
            {QStringLiteral("ESC"), Key::Escape},
            {QStringLiteral("ESCAPE"), Key::Escape},
            {QStringLiteral("BACKSPACE"), Key::Backspace},
            {QStringLiteral("BS"), Key::Backspace},
            {QStringLiteral("BKSP"), Key::Backspace},
            {QStringLiteral("DELETE"), Key::Delete},
            {QStringLiteral("DEL"), Key::Delete},
            {QStringLiteral("INSERT"), Key::Insert},
            {QStringLiteral("INS"), Key::Insert},
            {QStringLiteral("HOME"), Key::Home},
            {QStringLiteral("END"), Key::End},
            {QStringLiteral("PGUP"), Key::PageUp},
            {QStringLiteral("PGDN"), Key::PageDown},
            {QStringLiteral("UP"), Key::Up},
            {QStringLiteral("DOWN"), Key::Down},
            {QStringLiteral("LEFT"), Key::Left},
            {QStringLiteral("RIGHT"), Key::Right},
            {QStringLiteral("BREAK"), Key::Break},
            {QStringLiteral("CAPSLOCK"), Key::CapsLock},
            {QStringLiteral("NUMLOCK"), Key::NumLock},
            {QStringLiteral("SCROLLLOCK"), Key::ScrollLock},
            {QStringLiteral("PRTSC"), Key::PrintScreen},
            {QStringLiteral("HELP"), Key::Help},
        };
        for (int n = 1; n <= 16; ++n)
            k.insert(QStringLiteral("F%1").arg(n), static_cast<Key>(static_cast<int>(Key::F1) + n - 1));
        return k;
    }();
    return keys;
}

[[noreturn]] void fail(const QString &keys, const QString &what)
{
    throw RuntimeError(ErrorNumber::InvalidCall,
                       KeystrokeParser::tr("The keystroke string \"%1\" is not valid: %2.").arg(keys, what),
                       QStringLiteral("SendKeys"));
}

class Parser
{
public:
    explicit Parser(const QString &keys)
        : m_keys(keys)
        , m_codes(keys.toUcs4())
    {
    }

    QList<KeyStroke> run()
    {
        const int n = m_codes.size();
        for (int i = 0; i < n; ++i) {
            const char32_t c = m_codes[i];
            switch (c) {
            case U'+': m_pending |= KeyStroke::Shift; break;
            case U'^': m_pending |= KeyStroke::Control; break;
            case U'%': m_pending |= KeyStroke::Alt; break;
            case U'(':
                m_groups.push_back(m_pending);
                m_pending = {};
                break;
            case U')':
                if (m_groups.empty())
                    fail(m_keys, KeystrokeParser::tr("')' at position %1 closes no group").arg(i + 1));
                requireNoPendingModifier(i);
                m_groups.pop_back();
                break;
            case U'~': add(KeyStroke::Key::Enter, 0, 1); break;
            case U'{': i = readBraces(i); break;
            case U'}': fail(m_keys, KeystrokeParser::tr("'}' at position %1 has no opening '{'").arg(i + 1));
            case U'\t': add(KeyStroke::Key::Tab, 0, 1); break;
            case U'\r':
                if (i + 1 < n && m_codes[i + 1] == U'\n')
                    break; // CR LF is one line break
                add(KeyStroke::Key::Enter, 0, 1);
                break;
            case U'\n': add(KeyStroke::Key::Enter, 0, 1); break;
            default: add(KeyStroke::Key::Character, c, 1); break;
            }
        }
        requireNoPendingModifier(n);
        if (!m_groups.empty())
            fail(m_keys, KeystrokeParser::tr("a '(' group is not closed"));
        return m_strokes;
    }

private:
    void requireNoPendingModifier(int position)
    {
        if (m_pending)
            fail(m_keys, KeystrokeParser::tr("the modifier before position %1 has no key to act on").arg(position + 1));
    }

    // {NAME}, {NAME n}, {x}, {x n}; returns the index of the closing brace.
    int readBraces(int open)
    {
        const int n = m_codes.size();
        const int start = open + 1;
        // "{}}" and "{} 3}": a closing brace right after the opening one is the content.
        int close = start < n && m_codes[start] == U'}' ? start + 1 : start;
        while (close < n && m_codes[close] != U'}')
            ++close;
        if (start >= n || close >= n)
            fail(m_keys, KeystrokeParser::tr("the '{' at position %1 is not closed").arg(open + 1));

        QString content = QString::fromUcs4(reinterpret_cast<const char32_t *>(m_codes.constData()) + start, close - start);
        int count = 1;
        const int blank = content.lastIndexOf(QLatin1Char(' '));
        if (blank > 0) {
            const QString countText = content.mid(blank + 1);
            bool ok = false;
            count = countText.toInt(&ok);
            if (!ok || count < 0 || count > maximumRepeat || countText.startsWith(QLatin1Char('+')))
                fail(m_keys,
                     KeystrokeParser::tr("\"%1\" is not a repeat count (0 to %2)").arg(countText).arg(maximumRepeat));
            content.truncate(blank);
        }

        const QList<uint> name = content.toUcs4();
        if (name.size() == 1) {
            add(KeyStroke::Key::Character, name[0], count);
        } else {
            const auto found = namedKeys().constFind(content.toUpper());
            if (found == namedKeys().constEnd())
                fail(m_keys, KeystrokeParser::tr("{%1} is not a known key name").arg(content));
            add(*found, 0, count);
        }
        return close;
    }

    void add(KeyStroke::Key key, char32_t character, int count)
    {
        KeyStroke stroke;
        stroke.key = key;
        stroke.character = character;
        stroke.modifiers = m_pending;
        for (KeyStroke::Modifiers group : m_groups)
            stroke.modifiers |= group;
        const bool letter = key == KeyStroke::Key::Character && character < 0x10000
                            && QChar(static_cast<char16_t>(character)).isLetter();
        // With a modifier held the key is meant, not the character: Alt+E is
        // Alt+e. So is a letter right after Alt+letter, which opened a menu:
        // it picks the menu's item by its mnemonic, and GTK menus take no
        // Shift+P for "_Paste".
        if (letter && (stroke.modifiers || m_menuOpened))
            stroke.character = QChar(static_cast<char16_t>(character)).toLower().unicode();
        for (int i = 0; i < count; ++i)
            m_strokes.append(stroke);
        m_menuOpened = letter && count > 0 && (stroke.modifiers & KeyStroke::Alt)
                       && !(stroke.modifiers & KeyStroke::Control);
        m_pending = {};
    }

    const QString &m_keys;
    const QList<uint> m_codes;
    QList<KeyStroke> m_strokes;
    KeyStroke::Modifiers m_pending;
    bool m_menuOpened = false; // the last key was Alt+letter
    std::vector<KeyStroke::Modifiers> m_groups;
};

}

QList<KeyStroke> KeystrokeParser::parse(const QString &keys)
{
    return Parser(keys).run();
}
