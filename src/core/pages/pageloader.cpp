// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pages/pageloader.h"

#include "platform/runtimeerror.h"

#include <QFileInfo>

PageLoader::PageLoader(PageFiles files, ReadNotice notice)
    : m_files(std::move(files))
    , m_notice(std::move(notice))
{
}

PageLoader::~PageLoader()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    if (m_thread.joinable())
        m_thread.join();
}

void PageLoader::start()
{
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

PageLoader::Result PageLoader::readPage(const PageFiles &files, int page)
{
    Result result;
    if (!QFileInfo::exists(files.path(page)))
        return result;
    try {
        result.read = files.read(page);
        result.kind = Result::Kind::Read;
    } catch (const RuntimeError &error) {
        result.kind = Result::Kind::Unreadable;
        result.error = error.description();
    }
    return result;
}

void PageLoader::run()
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            if (m_slots[i].state != State::Waiting)
                continue; // taken early by someone who needed it
            m_slots[i].state = State::Reading;
        }
        Result result = readPage(m_files, int(i) + 1);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_slots[i].result = std::move(result);
            m_slots[i].state = State::Read;
        }
        m_done.notify_all();
        if (m_notice)
            m_notice(int(i) + 1);
    }
}

PageLoader::Result PageLoader::take(int page)
{
    Slot &slot = m_slots[std::size_t(page - 1)];
    std::unique_lock<std::mutex> lock(m_mutex);
    if (slot.state == State::Waiting) {
        // Not begun: read here rather than wait for the pages before it.
        slot.state = State::Taken;
        lock.unlock();
        return readPage(m_files, page);
    }
    m_done.wait(lock, [&slot] { return slot.state != State::Reading; });
    Q_ASSERT(slot.state == State::Read);
    slot.state = State::Taken;
    Result result = std::move(*slot.result);
    slot.result.reset();
    return result;
}
