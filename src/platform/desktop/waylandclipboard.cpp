// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/waylandclipboard.h"

#include "platform/desktop/waylandconnection.h"
#include "platform/logging.h"

#include <QSocketNotifier>

#include "wlr-data-control-unstable-v1-client.h"
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// What is offered: the types programs ask for plain text by, all served as UTF-8.
const char *const textTypes[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "TEXT", "STRING"};

// write() to a pipe whose reader has gone raises SIGPIPE, which would end the
// program: blocked around the call, and taken if the write raised it.
ssize_t writeWithoutSigpipe(int fd, const char *data, size_t size)
{
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EPIPE && !sigismember(&previous, SIGPIPE)) {
        const timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
        errno = EPIPE;
    }
    const int saved = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = saved;
    return written;
}

}

// One reader's copy of the text, written as fast as it reads.
class WaylandClipboard::Transfer
{
public:
    using Step = std::function<void(qint64 written, bool ended, bool delivered)>;

    Transfer(int fd, QByteArray data, Step step)
        : m_fd(fd)
        , m_data(std::move(data))
        , m_step(std::move(step))
        , m_notifier(fd, QSocketNotifier::Write)
    {
        fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
        m_notifier.setEnabled(false);
        QObject::connect(&m_notifier, &QSocketNotifier::activated, &m_notifier, [this] { write(); });
        write();
    }
    ~Transfer() { end(); }
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    bool ended() const { return m_fd < 0; }

private:
    void write()
    {
        qint64 written = 0;
        while (m_offset < m_data.size()) {
            const ssize_t n = writeWithoutSigpipe(m_fd, m_data.constData() + m_offset,
                                                  static_cast<size_t>(m_data.size() - m_offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN) {
                m_notifier.setEnabled(true); // the pipe is full: on when the reader has taken some
                m_step(written, false, false);
                return;
            }
            if (n <= 0) {
                qCWarning(lcDesktop, "a program stopped reading the clipboard text after %lld of %lld bytes",
                          qint64(m_offset), qint64(m_data.size()));
                end();
                m_step(written, true, false);
                return;
            }
            m_offset += n;
            written += n;
        }
        end();
        m_step(written, true, true);
    }
    void end()
    {
        if (m_fd < 0)
            return;
        m_notifier.setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    QByteArray m_data;
    qint64 m_offset = 0;
    Step m_step;
    QSocketNotifier m_notifier;
};

WaylandClipboard::WaylandClipboard(WaylandConnection &connection)
    : m_connection(connection)
{
    if (!connection.failure().isEmpty())
        return;
    static const zwlr_data_control_device_v1_listener deviceListener = {
        &WaylandClipboard::onDataOffer, &WaylandClipboard::onSelection, &WaylandClipboard::onFinished};
    m_device = zwlr_data_control_manager_v1_get_data_device(connection.dataControl(), connection.seat());
    zwlr_data_control_device_v1_add_listener(m_device, &deviceListener, this);
    connection.flush();
}

WaylandClipboard::~WaylandClipboard()
{
    m_transfers.clear();
    if (m_source)
        zwlr_data_control_source_v1_destroy(m_source);
    if (m_shown)
        zwlr_data_control_offer_v1_destroy(m_shown);
    if (m_device)
        zwlr_data_control_device_v1_destroy(m_device);
    if (m_device || m_source)
        m_connection.flush();
}

QString WaylandClipboard::failure() const
{
    if (!m_connection.failure().isEmpty())
        return m_connection.failure();
    if (m_finished)
        return WaylandClipboard::tr("The Wayland compositor has withdrawn the clipboard from Kodalin (the seat has "
                                    "gone).");
    return {};
}

bool WaylandClipboard::offer(const QString &text)
{
    if (!failure().isEmpty())
        return false;
    dropSource();
    // Ended transfers are dropped here, outside their own notifications.
    m_transfers.erase(std::remove_if(m_transfers.begin(), m_transfers.end(),
                                     [](const std::unique_ptr<Transfer> &transfer) { return transfer->ended(); }),
                      m_transfers.end());
    static const zwlr_data_control_source_v1_listener sourceListener = {&WaylandClipboard::onSend,
                                                                        &WaylandClipboard::onCancelled};
    m_text = text.toUtf8();
    m_source = zwlr_data_control_manager_v1_create_data_source(m_connection.dataControl());
    zwlr_data_control_source_v1_add_listener(m_source, &sourceListener, this);
    for (const char *type : textTypes)
        zwlr_data_control_source_v1_offer(m_source, type);
    zwlr_data_control_device_v1_set_selection(m_device, m_source);
    return m_connection.roundtrip();
}

bool WaylandClipboard::clear()
{
    if (!failure().isEmpty())
        return false;
    zwlr_data_control_device_v1_set_selection(m_device, nullptr);
    dropSource();
    return m_connection.roundtrip();
}

void WaylandClipboard::dropSource()
{
    if (!m_source)
        return;
    zwlr_data_control_source_v1_destroy(m_source);
    m_source = nullptr;
}

WaylandClipboard::Fetch WaylandClipboard::fetch(int index) const
{
    return index >= 0 && index < fetchCount() ? m_fetches[static_cast<std::size_t>(index)] : Fetch::Broken;
}

void WaylandClipboard::onSend(void *data, zwlr_data_control_source_v1 *source, const char *mimeType, int32_t fd)
{
    auto *self = static_cast<WaylandClipboard *>(data);
    if (source != self->m_source) { // replaced meanwhile: the new text is not what was asked for
        ::close(fd);
        return;
    }
    const std::size_t index = self->m_fetches.size();
    qCDebug(lcDesktop, "a program fetches the clipboard text as %s (fetch %zu)", mimeType, index);
    self->m_fetches.push_back(Fetch::Running);
    self->m_transfers.push_back(std::make_unique<Transfer>(
        fd, self->m_text, [self, index](qint64 written, bool ended, bool delivered) {
            self->transferStep(index, written, ended, delivered);
        }));
}

void WaylandClipboard::transferStep(std::size_t index, qint64 written, bool ended, bool delivered)
{
    m_progress += static_cast<quint64>(written);
    if (ended)
        m_fetches[index] = delivered ? Fetch::Delivered : Fetch::Broken;
    notify();
}

void WaylandClipboard::onCancelled(void *data, zwlr_data_control_source_v1 *source)
{
    auto *self = static_cast<WaylandClipboard *>(data);
    if (source != self->m_source)
        return;
    qCDebug(lcDesktop, "another program has put something on the clipboard");
    self->dropSource();
    self->notify();
}

void WaylandClipboard::onDataOffer(void *, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *)
{
    // Announced just before the selection event that names it.
}

void WaylandClipboard::onSelection(void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer)
{
    auto *self = static_cast<WaylandClipboard *>(data);
    if (self->m_shown && self->m_shown != offer)
        zwlr_data_control_offer_v1_destroy(self->m_shown);
    self->m_shown = offer;
}

void WaylandClipboard::onFinished(void *data, zwlr_data_control_device_v1 *)
{
    auto *self = static_cast<WaylandClipboard *>(data);
    self->m_finished = true;
    qCWarning(lcDesktop, "%s", qPrintable(self->failure()));
    self->notify();
}

void WaylandClipboard::notify()
{
    if (m_activity)
        m_activity();
}
