// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the program's library, which the executable loads for all
// but a quick --insert that succeeded (see ProgramLibrary).
#include "app/startup.h"

#include <QByteArray>
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int kodalin_program_main(int argc, char *argv[])
{
    return Startup::main(argc, argv);
}

extern "C" Q_DECL_EXPORT int kodalin_insert_answered(int argc, char *argv[], int exchange, const char *answer)
{
    return Startup::insertAnswered(argc, argv, InsertProtocol::Exchange(exchange), QByteArray(answer));
}
