// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class WaylandConnection;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

// The clipboard of a wlroots compositor, owned through its data-control
// protocol: no window and no focus are needed to offer text on it or to
// empty it. Every program that pastes our text is served on its own
// descriptor, a large text in steps while Qt's event loop runs, and each such
// fetch is counted, so that a caller can tell a fetch that followed its paste
// keys from one a clipboard manager made when the text appeared.
class WaylandClipboard
{
    Q_DECLARE_TR_FUNCTIONS(WaylandClipboard)

public:
    enum class Fetch { Running, Delivered, Broken };

    explicit WaylandClipboard(WaylandConnection &connection);
    ~WaylandClipboard();
    WaylandClipboard(const WaylandClipboard &) = delete;
    WaylandClipboard &operator=(const WaylandClipboard &) = delete;

    // Empty while usable, else why not.
    QString failure() const;

    // Puts the text (UTF-8 plain text) on the clipboard. False when the
    // compositor refused; see failure().
    bool offer(const QString &text);
    // Empties the clipboard, whoever's content is on it.
    bool clear();
    // Whether the text last offered is still on the clipboard: no other
    // program has put something there since, and it was not cleared.
    bool offering() const { return m_source != nullptr; }

    // The fetches of our texts since this object was made, in order; a
    // fetch is delivered once the last byte is written (the reader may still
    // be reading what the pipe holds), broken when the reader went away early.
    int fetchCount() const { return static_cast<int>(m_fetches.size()); }
    Fetch fetch(int index) const;
    // Bytes written to readers so far; grows with every step of a transfer.
    quint64 progress() const { return m_progress; }
    // Called after every change of the above and when the clipboard is taken over.
    void setActivityHandler(std::function<void()> handler) { m_activity = std::move(handler); }

private:
    class Transfer;

    static void onSend(void *data, zwlr_data_control_source_v1 *source, const char *mimeType, int32_t fd);
    static void onCancelled(void *data, zwlr_data_control_source_v1 *source);
    static void onDataOffer(void *data, zwlr_data_control_device_v1 *device, zwlr_data_control_offer_v1 *offer);
    static void onSelection(void *data, zwlr_data_control_device_v1 *device, zwlr_data_control_offer_v1 *offer);
    static void onFinished(void *data, zwlr_data_control_device_v1 *device);
    void dropSource();
    void transferStep(std::size_t index, qint64 written, bool ended, bool delivered);
    void notify();

    WaylandConnection &m_connection;
    zwlr_data_control_device_v1 *m_device = nullptr;
    zwlr_data_control_offer_v1 *m_shown = nullptr; // what the compositor says is on the clipboard
    zwlr_data_control_source_v1 *m_source = nullptr; // ours while offering
    QByteArray m_text; // UTF-8
    std::vector<Fetch> m_fetches;
    std::vector<std::unique_ptr<Transfer>> m_transfers; // running ones
    quint64 m_progress = 0;
    bool m_finished = false;
    std::function<void()> m_activity;
};
