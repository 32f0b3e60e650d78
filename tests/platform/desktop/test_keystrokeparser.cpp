// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/keystrokeparser.h"
#include "platform/runtimeerror.h"

#include <QTest>

class TestKeystrokeParser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parses_data();
    void parses();
    void rejects_data();
    void rejects();
    void keysyms_data();
    void keysyms();
};

void TestKeystrokeParser::parses_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("strokes");

    // What the program sends.
    // A capital mnemonic after Alt+letter is the plain key: GTK menus ignore Shift+P.
    QTest::newRow("VB paste: Alt+E opens &Edit, p pastes") << "%EP" << "Alt+e p";
    QTest::newRow("only the letter right after the menu") << "%EPHi" << "Alt+e p H i";
    QTest::newRow("Alt on a key that opens no menu") << "%{F4}Hi" << "Alt+F4 H i";
    QTest::newRow("Ctrl+Alt opens no menu") << "^%EP" << "Ctrl+Alt+e P";
    QTest::newRow("a named key ends the menu") << "%E{DOWN}P" << "Alt+e Down P";
    QTest::newRow("a mnemonic that is not a letter") << "%E1P" << "Alt+e 1 P";
    QTest::newRow("Ctrl+V") << "^v" << "Ctrl+v";
    QTest::newRow("Ctrl with capital letter addresses the key") << "^V" << "Ctrl+v";
    QTest::newRow("Shift+Insert") << "+{INSERT}" << "Shift+Insert";
    QTest::newRow("Shift+Delete") << "+{DELETE}" << "Shift+Delete";
    QTest::newRow("tab, lower case name") << "{tab}" << "Tab";

    // Plain text keeps its case; the modifier covers only the next key.
    QTest::newRow("text") << "Hi!" << "H i !";
    QTest::newRow("modifier covers one key") << "+ab" << "Shift+a b";
    QTest::newRow("group") << "+(ab)c" << "Shift+a Shift+b c";
    QTest::newRow("stacked modifiers") << "^+%x" << "Ctrl+Alt+Shift+x";
    QTest::newRow("modifiers add up in nested groups") << "^(a+(b)c)" << "Ctrl+a Ctrl+Shift+b Ctrl+c";
    QTest::newRow("group without modifier") << "(ab)" << "a b";
    QTest::newRow("tilde is Enter") << "a~" << "a Enter";
    QTest::newRow("Alt on a named key") << "%{F4}" << "Alt+F4";

    // Named keys and their other spellings.
    QTest::newRow("Enter Esc") << "{ENTER}{Esc}{escape}" << "Enter Escape Escape";
    QTest::newRow("Backspace spellings") << "{BACKSPACE}{BS}{bksp}" << "Backspace Backspace Backspace";
    QTest::newRow("Del Ins") << "{DEL}{ins}" << "Delete Insert";
    QTest::newRow("navigation") << "{HOME}{END}{PGUP}{PGDN}{UP}{DOWN}{LEFT}{RIGHT}"
                                << "Home End PageUp PageDown Up Down Left Right";
    QTest::newRow("locks and others") << "{BREAK}{CAPSLOCK}{NUMLOCK}{SCROLLLOCK}{PRTSC}{HELP}"
                                      << "Break CapsLock NumLock ScrollLock PrintScreen Help";
    QTest::newRow("function keys") << "{F1}{f10}{F16}" << "F1 F10 F16";

    // Literal special characters and repeats.
    QTest::newRow("literals") << "{+}{^}{%}{~}{(}{)}{{}{}}" << "+ ^ % ~ ( ) { }";
    QTest::newRow("Ctrl with literal plus") << "^{+}" << "Ctrl++";
    QTest::newRow("repeat a key") << "{LEFT 3}" << "Left Left Left";
    QTest::newRow("repeat a character") << "{x 2}" << "x x";
    QTest::newRow("repeat closing brace") << "{} 2}" << "} }";
    QTest::newRow("repeat zero times") << "a{b 0}c" << "a c";
    QTest::newRow("modifier on each repeat") << "+{TAB 2}" << "Shift+Tab Shift+Tab";
    QTest::newRow("a blank in braces") << "{ }" << " ";

    // Non-ASCII characters stay whole, emoji included.
    QTest::newRow("umlaut euro CJK emoji") << QString::fromUtf8("ä€中😀") << QString::fromUtf8("ä € 中 😀");
    QTest::newRow("Alt with umlaut lower-cased") << QString::fromUtf8("%Ä") << QString::fromUtf8("Alt+ä");
    QTest::newRow("line breaks and tabs") << "a\r\nb\tc\n" << "a Enter b Tab c Enter";
    QTest::newRow("empty") << "" << "";
}

void TestKeystrokeParser::parses()
{
    QFETCH(QString, keys);
    QFETCH(QString, strokes);
    QCOMPARE(KeyStroke::toString(KeystrokeParser::parse(keys)), strokes);
}

void TestKeystrokeParser::rejects_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("unclosed brace") << "{TAB" << "not closed";
    QTest::newRow("empty braces") << "{}" << "not closed";
    QTest::newRow("lone opening brace at end") << "ab{" << "not closed";
    QTest::newRow("unknown name") << "{TABB}" << "{TABB} is not a known key name";
    QTest::newRow("F17 does not exist") << "{F17}" << "{F17}";
    QTest::newRow("count not a number") << "{TAB x}" << "\"x\" is not a repeat count";
    QTest::newRow("negative count") << "{TAB -1}" << "\"-1\" is not a repeat count";
    QTest::newRow("count too large") << "{a 1000001}" << "not a repeat count";
    QTest::newRow("empty count") << "{a }" << "not a repeat count";
    QTest::newRow("stray closing brace") << "a}" << "'}' at position 2";
    QTest::newRow("unclosed group") << "+(ab" << "not closed";
    QTest::newRow("stray closing parenthesis") << "a)" << "')' at position 2";
    QTest::newRow("modifier at the end") << "ab^" << "no key";
    QTest::newRow("modifier before closing parenthesis") << "+(a^)" << "no key";
}

void TestKeystrokeParser::rejects()
{
    QFETCH(QString, keys);
    QFETCH(QString, mentions);
    try {
        KeystrokeParser::parse(keys);
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 5);
        QVERIFY2(error.description().contains(mentions), qPrintable(error.description()));
        QVERIFY2(error.description().contains(keys), qPrintable(error.description()));
    }
}

// The symbols both keyboards (XTest, the Wayland virtual one) look keys up by.
void TestKeystrokeParser::keysyms_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<quint32>("keysym");
    QTest::newRow("Latin letter") << "v" << quint32(0x76);
    QTest::newRow("Latin-1 character is its code point") << QString::fromUtf8("ä") << quint32(0xe4);
    QTest::newRow("beyond Latin-1: the Unicode keysym") << QString::fromUtf8("€") << quint32(0x10020ac);
    QTest::newRow("beyond the BMP") << QString::fromUtf8("😀") << quint32(0x101f600);
    QTest::newRow("Enter") << "~" << quint32(0xff0d);
    QTest::newRow("Insert") << "{INSERT}" << quint32(0xff63);
    QTest::newRow("Break is Pause") << "{BREAK}" << quint32(0xff13);
    QTest::newRow("F16") << "{F16}" << quint32(0xffcd);
}

void TestKeystrokeParser::keysyms()
{
    QFETCH(QString, keys);
    QFETCH(quint32, keysym);
    const QList<KeyStroke> strokes = KeystrokeParser::parse(keys);
    QCOMPARE(strokes.size(), 1);
    QCOMPARE(strokes.first().keysym(), keysym);
}

QTEST_GUILESS_MAIN(TestKeystrokeParser)
#include "test_keystrokeparser.moc"
