// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programhome.h"

#include <QProcessEnvironment>

// A home for a run of the real program (ProgramHome) with the settings of a
// user who inserts into another program (the window whose caption ends with
// "e2e target", with Ctrl+V) and six pages as a Windows rich-edit control
// writes them. Page n reads "Page n", page 3 "Third page äöü €" and
// "Dim x As Integer".
class KodalinHome : public ProgramHome
{
public:
    static constexpr const char *targetCaption = "e2e target - notes";

    // Writes the files; false when that fails.
    bool create();

    // `base` with this home's folders in it (its toolkit platform left as
    // `base` has it).
    QProcessEnvironment environment(QProcessEnvironment base) const;
};
