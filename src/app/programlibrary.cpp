// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programlibrary.h"

#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace {

// The folder of the running executable.
std::string executableFolder()
{
    char path[PATH_MAX];
    const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0)
        return ".";
    const std::string file(path, std::size_t(size));
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

} // namespace

namespace ProgramLibrary {

int run(int argc, char *argv[])
{
    const std::string folder = executableFolder();
    std::string problem;
    for (const std::string &candidate : {folder + '/' + fileName, folder + "/../lib/kodalin/" + fileName}) {
        if (access(candidate.c_str(), F_OK) != 0)
            continue;
        void *library = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            problem = dlerror();
            break;
        }
        using Entry = int (*)(int, char **);
        const auto entry = reinterpret_cast<Entry>(dlsym(library, entryName));
        if (!entry) {
            problem = dlerror();
            break;
        }
        return entry(argc, argv);
    }
    if (problem.empty())
        problem = std::string(fileName) + " is neither in " + folder + " nor in " + folder + "/../lib/kodalin";
    std::fprintf(stderr, "kodalin: the program cannot be loaded: %s\n", problem.c_str());
    return 1;
}

} // namespace ProgramLibrary
