// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/programlibrary.h"
#include "app/quickinsert.h"

int main(int argc, char *argv[])
{
    if (const auto answered = QuickInsert::run(argc, argv))
        return *answered;
    return ProgramLibrary::run(argc, argv);
}
