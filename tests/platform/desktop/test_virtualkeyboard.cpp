// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual keyboard's own layout: XKB compiles it, and every symbol sits
// where the keyboard presses it (letters with both cases), beside left
// Shift, Ctrl and Alt. Typing through it is tested on sway (wayland label).
#include "platform/desktop/virtualkeyboard.h"

#include <QTest>

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {
struct KeymapDeleter
{
    void operator()(xkb_keymap *keymap) const { xkb_keymap_unref(keymap); }
};
struct ContextDeleter
{
    void operator()(xkb_context *context) const { xkb_context_unref(context); }
};

xkb_keysym_t symbolAt(xkb_keymap *keymap, xkb_keycode_t code, xkb_level_index_t level)
{
    const xkb_keysym_t *symbols = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &symbols);
    return count == 1 ? symbols[0] : XKB_KEY_NoSymbol;
}
}

class TestVirtualKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layoutCompiles();
};

void TestVirtualKeyboard::layoutCompiles()
{
    const QList<quint32> keysyms{XKB_KEY_v, XKB_KEY_e, XKB_KEY_p, XKB_KEY_Insert, XKB_KEY_F16, XKB_KEY_space,
                                 XKB_KEY_EuroSign, 0x01000000 | 0x4e2d /* 中 */, XKB_KEY_odiaeresis};
    std::unique_ptr<xkb_context, ContextDeleter> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    QVERIFY(context);
    const QByteArray text = VirtualKeyboard::layoutText(keysyms);
    std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(xkb_keymap_new_from_string(
        context.get(), text.constData(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS));
    QVERIFY2(keymap, text.constData());

    QCOMPARE(symbolAt(keymap.get(), 50, 0), xkb_keysym_t(XKB_KEY_Shift_L));
    QCOMPARE(symbolAt(keymap.get(), 37, 0), xkb_keysym_t(XKB_KEY_Control_L));
    QCOMPARE(symbolAt(keymap.get(), 64, 0), xkb_keysym_t(XKB_KEY_Alt_L));
    // From keycode 9 on, the modifiers' codes left out.
    QList<xkb_keycode_t> codes;
    for (xkb_keycode_t code = 9; codes.size() < keysyms.size(); ++code) {
        if (code != 37 && code != 50 && code != 64)
            codes.append(code);
    }
    for (qsizetype i = 0; i < keysyms.size(); ++i)
        QCOMPARE(symbolAt(keymap.get(), codes[i], 0), xkb_keysym_t(keysyms[i]));
    QCOMPARE(symbolAt(keymap.get(), codes[0], 1), xkb_keysym_t(XKB_KEY_V));
    QCOMPARE(symbolAt(keymap.get(), codes[8], 1), xkb_keysym_t(XKB_KEY_Odiaeresis));
    QCOMPARE(symbolAt(keymap.get(), codes[3], 1), xkb_keysym_t(XKB_KEY_NoSymbol)); // Insert has one level

    // Shift and Alt are the modifiers programs know them by.
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state(xkb_state_new(keymap.get()), &xkb_state_unref);
    xkb_state_update_key(state.get(), 64, XKB_KEY_DOWN);
    QVERIFY(xkb_state_mod_name_is_active(state.get(), XKB_MOD_NAME_ALT, XKB_STATE_MODS_EFFECTIVE) > 0);
    xkb_state_update_key(state.get(), 50, XKB_KEY_DOWN);
    QCOMPARE(xkb_state_key_get_one_sym(state.get(), codes[1]), xkb_keysym_t(XKB_KEY_E));
}

QTEST_GUILESS_MAIN(TestVirtualKeyboard)
#include "test_virtualkeyboard.moc"
