// SPDX-License-Identifier: MIT
// The window program as app/main.cpp starts it, with the start-up probe.
#include "first_paint.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Dervolis"));
    dervolis::ui::TForm1 window;
    dervolis::ui::Form1 = &window;
    FirstPaintProbe probe(&window);
    window.show();
    QApplication::exec();
    return 0;
}
