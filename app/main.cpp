// The window program: one window, shown until it is closed.
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Dervolis"));
    dervolis::ui::TForm1 window;
    dervolis::ui::Form1 = &window;
    window.show();
    QApplication::exec();
    return 0;
}
