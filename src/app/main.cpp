// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programlibrary.h"
#include "app/quickinsert.h"

int main(int argc, char *argv[])
{
    if (const auto asked = QuickInsert::run(argc, argv)) {
        if (asked->ok())
            return 0;
        // What went wrong is told in the user's language: that takes the program.
        return ProgramLibrary::reportInsert(argc, argv, *asked);
    }
    return ProgramLibrary::run(argc, argv);
}
