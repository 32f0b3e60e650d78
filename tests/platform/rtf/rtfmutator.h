// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <random>

// Deterministic mutations of RTF input for the corpus replay test: the kinds of damage
// a truncated copy, a bad editor or a hostile file brings, biased towards RTF syntax.
class RtfMutator
{
public:
    explicit RtfMutator(unsigned seed)
        : m_random(seed)
    {
    }

    QByteArray mutate(QByteArray data)
    {
        const int steps = 1 + int(next(6));
        for (int i = 0; i < steps; ++i) {
            switch (next(6)) {
            case 0: // any byte
                if (!data.isEmpty())
                    data[int(next(data.size()))] = char(next(256));
                break;
            case 1: // a token
                data.insert(int(next(data.size() + 1)), token());
                break;
            case 2: { // cut a range
                if (data.isEmpty())
                    break;
                const int at = int(next(data.size()));
                data.remove(at, int(next(17)));
                break;
            }
            case 3: { // repeat a range
                if (data.isEmpty())
                    break;
                const int at = int(next(data.size()));
                const QByteArray piece = data.mid(at, int(next(65)));
                data.insert(int(next(data.size() + 1)), piece);
                break;
            }
            case 4: // truncate
                data.truncate(int(next(data.size() + 1)));
                break;
            default: { // a syntax character
                static const char syntax[] = "{}\\'*;?-0123456789 ";
                if (!data.isEmpty())
                    data[int(next(data.size()))] = syntax[next(sizeof syntax - 1)];
                break;
            }
            }
        }
        return data;
    }

private:
    quint64 next(quint64 bound) { return bound ? m_random() % bound : 0; }

    QByteArray token()
    {
        static const char *const tokens[] = {
            "{", "}", "\\", "\\'", "\\'8", "\\'ff", "\\u-", "\\u65535?", "\\u-10179?", "\\uc9 ",
            "\\uc0", "\\bin5 ", "\\bin-3 ", "\\bin999999 ", "{\\*", "\\*", "\\par ", "\\pard", "\\plain",
            "\\f1 ", "\\f-1", "\\fs0", "\\fs-5", "\\cf99", "\\highlight1", "{\\fonttbl{\\f1\\fcharset128 X;}}",
            "{\\colortbl;\\red300;}", "\\~", "\\li99999999999", "\\fi-99999", "\\qc", "{\\pict 0a0b",
            "\\ansicpg932", "\\ansicpg0", "\\fcharset134 ", "\\'83\\\\", "\\rtf1", "\\line", "\\tab",
            "\\\n", "\\emdash", "{\\field{\\*\\fldinst x}{\\fldrslt y}}", "\\deff7", "\\'0d", "\\u8233?",
        };
        QByteArray t(tokens[next(sizeof tokens / sizeof *tokens)]);
        if (next(8) == 0)
            t += char(next(256));
        return t;
    }

    std::mt19937_64 m_random;
};
