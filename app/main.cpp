// The window program: one window, shown until it is closed.
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Dervolis"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DERVOLIS_APP_ID));
    dervolis::ui::TForm1 window;
    dervolis::ui::Form1 = &window;
    window.show();
    QApplication::exec();
    return 0;
}
