// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programlibrary.h"

#include "app/quickinsert.h"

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

// The library's function of that name; nullptr (and a message) when the
// library cannot be loaded.
void *entry(const char *name)
{
    const std::string folder = executableFolder();
    std::string problem;
    for (const std::string &candidate :
         {folder + '/' + ProgramLibrary::fileName, folder + "/../libexec/kodalin/" + ProgramLibrary::fileName}) {
        if (access(candidate.c_str(), F_OK) != 0)
            continue;
        void *library = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
        void *function = library ? dlsym(library, name) : nullptr;
        if (function)
            return function;
        problem = dlerror();
        break;
    }
    if (problem.empty())
        problem = std::string(ProgramLibrary::fileName) + " is neither in " + folder + " nor in " + folder
                  + "/../libexec/kodalin";
    std::fprintf(stderr, "kodalin: the program cannot be loaded: %s\n", problem.c_str());
    return nullptr;
}

} // namespace

namespace ProgramLibrary {

int run(int argc, char *argv[])
{
    using Entry = int (*)(int, char **);
    const auto program = reinterpret_cast<Entry>(entry(programEntry));
    return program ? program(argc, argv) : 1;
}

int reportInsert(int argc, char *argv[], const QuickInsert::Result &result)
{
    using Entry = int (*)(int, char **, int, const char *);
    const auto report = reinterpret_cast<Entry>(entry(insertAnsweredEntry));
    return report ? report(argc, argv, int(result.exchange), result.answer.c_str()) : 1;
}

} // namespace ProgramLibrary
