#pragma once

class QApplication;

// Runs the program: refuses a second copy, sets up the real seams and starts
// the program. Returns the process's exit code.
namespace Startup {
int run(QApplication &app);
}
