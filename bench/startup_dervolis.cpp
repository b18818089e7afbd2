// SPDX-License-Identifier: MIT
// The window program as app/main.cpp starts it, with the start-up probe.
#include "first_paint.h"
#include "ui/program.h"

#include <QWidget>

int main(int argc, char* argv[])
{
    return dervolis::ui::runWindowProgram(argc, argv,
                                          [](QWidget& window) { new FirstPaintProbe(&window); });
}
