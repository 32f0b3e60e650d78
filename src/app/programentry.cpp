// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the program's library, which the executable loads for
// everything but a quick --insert (see ProgramLibrary).
#include "app/startup.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int kodalin_program_main(int argc, char *argv[])
{
    return Startup::main(argc, argv);
}
