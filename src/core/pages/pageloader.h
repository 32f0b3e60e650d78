// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pages/pagefiles.h"

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Reads the six page files on a thread of its own (from start() on), in
// page order, so that the program does not wait for them at start-up.
// Whoever needs a page before its turn takes it: a page not yet begun is
// read on the asking thread at once, one being read is waited for; the
// other pages do not delay it.
class PageLoader
{
public:
    struct Result
    {
        enum class Kind { Missing, Read, Unreadable };
        Kind kind = Kind::Missing;
        PageFiles::ReadResult read; // Kind::Read
        QString error;              // Kind::Unreadable: why
    };
    // Told, on the loader's thread, each time a page has been read there.
    using ReadNotice = std::function<void(int page)>;

    PageLoader(PageFiles files, ReadNotice notice);
    // Stops after the page being read (if any) and waits for that.
    ~PageLoader();
    PageLoader(const PageLoader &) = delete;
    PageLoader &operator=(const PageLoader &) = delete;

    // Starts the thread that reads the pages nobody has taken yet.
    void start();
    // The page's result, once; blocks until it is there. page: 1..6.
    Result take(int page);

    // Reads one page file, on the calling thread.
    static Result readPage(const PageFiles &files, int page);

private:
    enum class State { Waiting, Reading, Read, Taken };
    struct Slot
    {
        State state = State::Waiting;
        std::optional<Result> result;
    };

    void run();

    const PageFiles m_files;
    const ReadNotice m_notice;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::array<Slot, 6> m_slots;
    bool m_stopping = false;
    std::thread m_thread;
};
