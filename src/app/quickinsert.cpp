// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quickinsert.h"

#include "app/insertprotocol.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What the command line asks to insert, when it asks nothing else.
std::optional<std::string> requestedTarget(int argc, char *argv[])
{
    std::string what;
    const std::string option = "--insert";
    if (argc == 3 && argv[1] == option)
        what = argv[2];
    else if (argc == 2 && std::strncmp(argv[1], "--insert=", option.size() + 1) == 0)
        what = argv[1] + option.size() + 1;
    else
        return std::nullopt;
    std::transform(what.begin(), what.end(), what.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char *target : InsertProtocol::targets)
        if (what == target)
            return what;
    return std::nullopt; // the full command line says what is wrong with it
}

// The socket in the runtime folder, when the folder is one the toolkit uses
// too: set, a real folder of ours that only we may enter. Otherwise the full
// program finds the socket the toolkit's way.
std::optional<std::string> socketPath()
{
    const char *folder = std::getenv("XDG_RUNTIME_DIR");
    if (!folder || !*folder)
        return std::nullopt;
    struct stat info {};
    if (lstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()
        || (info.st_mode & 0777) != 0700)
        return std::nullopt;
    std::string path = std::string(folder) + '/' + InsertProtocol::socketName;
    if (path.size() >= sizeof(sockaddr_un::sun_path))
        return std::nullopt;
    return path;
}

class Socket
{
public:
    Socket()
        : m_fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool sendAll(int fd, const std::string &data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

} // namespace

namespace QuickInsert {

bool Result::ok() const
{
    if (exchange != InsertProtocol::Exchange::Answered)
        return false;
    std::string line = answer;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line == InsertProtocol::okAnswer;
}

std::optional<Result> run(int argc, char *argv[])
{
    using InsertProtocol::Exchange;
    const std::optional<std::string> what = requestedTarget(argc, argv);
    if (!what)
        return std::nullopt;
    const std::optional<std::string> path = socketPath();
    if (!path)
        return std::nullopt;
    Socket socket;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    if (socket.fd() < 0 || connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return std::nullopt;

    // One round trip: the request, then the answer once the insertion has ended.
    if (!sendAll(socket.fd(), InsertProtocol::insertRequest + *what + '\n'))
        return Result{Exchange::Ended, {}};
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(InsertProtocol::callerTimeoutMs);
    std::string answer;
    while (answer.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd readable{socket.fd(), POLLIN, 0};
        const int ready = left > 0 ? poll(&readable, 1, int(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Result{Exchange::TimedOut, {}};
        char buffer[512];
        const ssize_t n = ready > 0 ? read(socket.fd(), buffer, sizeof buffer) : -1;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Result{Exchange::Ended, {}};
        answer.append(buffer, std::size_t(n));
    }
    return Result{Exchange::Answered, answer.substr(0, answer.find('\n') + 1)};
}

} // namespace QuickInsert
