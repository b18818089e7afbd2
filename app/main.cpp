// SPDX-License-Identifier: MIT
// The window program: one window, shown until it is closed. --help and
// --version answer without a window; without a display it says so and exits.
#include "ui/program.h"

int main(int argc, char* argv[])
{
    return dervolis::ui::runWindowProgram(argc, argv);
}
