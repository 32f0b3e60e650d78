// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/virtualkeyboard.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktopfailure.h"
#include "platform/desktop/keychord.h"
#include "platform/desktop/waylandconnection.h"
#include "platform/logging.h"
#include "platform/runtimeerror.h"

#include "virtual-keyboard-unstable-v1-client.h"
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// XKB keycodes of the modifier keys, those of a PC keyboard.
constexpr quint32 shiftCode = 50;
constexpr quint32 controlCode = 37;
constexpr quint32 altCode = 64;
constexpr quint32 firstCode = 9;
constexpr quint32 lastCode = 255;

bool isModifierCode(quint32 code)
{
    return code == shiftCode || code == controlCode || code == altCode;
}

// A letter's lower-case symbol (the key's first level), else the symbol itself.
quint32 baseOf(quint32 keysym)
{
    return xkb_keysym_to_lower(keysym);
}

bool hasCase(quint32 keysym)
{
    return xkb_keysym_to_lower(keysym) != xkb_keysym_to_upper(keysym);
}

QByteArray nameOf(quint32 keysym)
{
    char name[64] = {};
    if (xkb_keysym_get_name(keysym, name, sizeof name) <= 0)
        return QByteArray("0x") + QByteArray::number(keysym, 16);
    return QByteArray(name);
}

// Every key the paste keys and the SendKeys notation name, so that the
// layout stays the same from one insertion to the next.
QList<quint32> basicKeysyms()
{
    QList<quint32> keysyms;
    for (quint32 c = 0x20; c <= 0x7e; ++c) {
        if (!(c >= 'A' && c <= 'Z'))
            keysyms.append(c); // the upper-case letters are the second level of the lower-case ones
    }
    for (int key = static_cast<int>(KeyStroke::Key::Tab); key <= static_cast<int>(KeyStroke::Key::F16); ++key) {
        KeyStroke stroke;
        stroke.key = static_cast<KeyStroke::Key>(key);
        keysyms.append(stroke.keysym());
    }
    return keysyms;
}

quint32 codeAt(qsizetype index)
{
    quint32 code = firstCode;
    for (qsizetype i = 0;; ++code) {
        if (isModifierCode(code))
            continue;
        if (i++ == index)
            return code;
    }
}

quint32 milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<quint32>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

[[noreturn]] void fail(const QString &what)
{
    DesktopFailure::raise(DesktopError::KeystrokesFailed, what, QStringLiteral("SendKeys"));
}

}

VirtualKeyboard::VirtualKeyboard(WaylandConnection &connection)
    : m_connection(connection)
    , m_context(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
{
    if (!connection.failure().isEmpty())
        return;
    if (!m_context) {
        m_failure = VirtualKeyboard::tr("The keyboard layouts (XKB data) cannot be loaded.");
        return;
    }
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(connection.keyboards(), connection.seat());
    // A keyboard must have its layout before the first key.
    m_failure = useLayout(basicKeysyms());
}

VirtualKeyboard::~VirtualKeyboard()
{
    if (m_keyboard) {
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
        m_connection.flush();
    }
    if (m_state)
        xkb_state_unref(m_state);
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    if (m_context)
        xkb_context_unref(m_context);
}

QString VirtualKeyboard::failure() const
{
    return !m_connection.failure().isEmpty() ? m_connection.failure() : m_failure;
}

QByteArray VirtualKeyboard::layoutText(const QList<quint32> &keysyms)
{
    QByteArray codes = "  minimum = 8;\n  maximum = 255;\n  <LFSH> = 50;\n  <LCTL> = 37;\n  <LALT> = 64;\n";
    QByteArray symbols = "  key <LFSH> { [ Shift_L ] };\n"
                         "  key <LCTL> { [ Control_L ] };\n"
                         "  key <LALT> { [ Alt_L, Meta_L ] };\n"
                         "  modifier_map Shift { <LFSH> };\n"
                         "  modifier_map Control { <LCTL> };\n"
                         "  modifier_map Mod1 { <LALT> };\n";
    for (qsizetype i = 0; i < keysyms.size(); ++i) {
        const QByteArray code = QByteArray::number(codeAt(i));
        const quint32 keysym = keysyms[i];
        codes += "  <K" + code + "> = " + code + ";\n";
        QByteArray levels = nameOf(keysym);
        if (hasCase(keysym))
            levels += ", " + nameOf(xkb_keysym_to_upper(keysym));
        symbols += "  key <K" + code + "> { [ " + levels + " ] };\n";
    }
    return "xkb_keymap {\nxkb_keycodes \"kodalin\" {\n" + codes
           + "};\nxkb_types \"kodalin\" { include \"complete\" };\n"
             "xkb_compatibility \"kodalin\" { include \"complete\" };\n"
             "xkb_symbols \"kodalin\" {\n"
           + symbols + "};\n};\n";
}

QString VirtualKeyboard::useLayout(const QList<quint32> &keysyms)
{
    if (firstCode + static_cast<quint32>(keysyms.size()) + 3 > lastCode)
        return VirtualKeyboard::tr("More different characters than a keyboard has keys would be needed.");
    const QByteArray text = layoutText(keysyms);
    xkb_keymap *keymap = xkb_keymap_new_from_string(m_context, text.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                    XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return VirtualKeyboard::tr("A keyboard layout for the keys cannot be made (XKB refused it).");
    // The compositor and the programs get it whole, without includes to resolve.
    char *full = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = full ? std::strlen(full) + 1 : 0;
    const int fd = memfd_create("kodalin-keymap", MFD_CLOEXEC);
    const bool written = fd >= 0 && full && ::write(fd, full, size) == static_cast<ssize_t>(size);
    const int error = errno;
    std::free(full);
    if (!written) {
        if (fd >= 0)
            ::close(fd);
        xkb_keymap_unref(keymap);
        return VirtualKeyboard::tr("The keyboard layout cannot be handed to the compositor: %1.")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
    zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<uint32_t>(size));
    ::close(fd); // the request took a copy
    if (m_state)
        xkb_state_unref(m_state);
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    m_keymap = keymap;
    m_state = xkb_state_new(keymap);
    m_keysyms = keysyms;
    return m_connection.roundtrip() ? QString() : m_connection.failure();
}

VirtualKeyboard::KeyPress VirtualKeyboard::find(quint32 keysym) const
{
    const qsizetype index = m_keysyms.indexOf(baseOf(keysym));
    if (index < 0)
        return {};
    return {codeAt(index), hasCase(keysym) && keysym == xkb_keysym_to_upper(keysym)};
}

void VirtualKeyboard::key(quint32 keycode, bool press)
{
    zwp_virtual_keyboard_v1_key(m_keyboard, milliseconds(), keycode - 8,
                                press ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    // Programs learn the modifiers from the seat's modifier events, not from the keys.
    const int changed = xkb_state_update_key(m_state, keycode, press ? XKB_KEY_DOWN : XKB_KEY_UP);
    if (changed & (XKB_STATE_MODS_EFFECTIVE | XKB_STATE_LAYOUT_EFFECTIVE)) {
        zwp_virtual_keyboard_v1_modifiers(m_keyboard, xkb_state_serialize_mods(m_state, XKB_STATE_MODS_DEPRESSED),
                                          xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LATCHED),
                                          xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED),
                                          xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE));
    }
}

void VirtualKeyboard::type(const QList<KeyStroke> &strokes)
{
    if (!failure().isEmpty())
        fail(failure());
    QList<quint32> keysyms = m_keysyms;
    for (const KeyStroke &stroke : strokes) {
        if (!keysyms.contains(baseOf(stroke.keysym())))
            keysyms.append(baseOf(stroke.keysym()));
    }
    if (keysyms.size() != m_keysyms.size()) {
        const QString refused = useLayout(keysyms);
        if (!refused.isEmpty())
            fail(refused); // the layout before stays: the other keys can still be typed
    }

    const bool capsLocked = xkb_state_mod_name_is_active(m_state, XKB_MOD_NAME_CAPS, XKB_STATE_MODS_LOCKED) > 0;
    for (const KeyStroke &stroke : strokes) {
        const KeyPress press = find(stroke.keysym());
        const quint32 codes[] = {controlCode, altCode, shiftCode, press.keycode};
        KeyChord(stroke, press.shift, capsLocked).play([&](KeyChord::Key which, bool down) {
            key(codes[static_cast<int>(which)], down);
        });
    }
    if (!m_connection.roundtrip())
        fail(VirtualKeyboard::tr("The Wayland compositor refused the keystrokes %1: %2")
                 .arg(KeyStroke::toString(strokes), m_connection.failure()));
}
