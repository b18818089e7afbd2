// SPDX-License-Identifier: MIT
// The yardstick for the window's start-up: a minimal Qt Widgets program with the
// same four controls in a window of the same size, started the same way.
#include "first_paint.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Dervolis"));
    window.resize(700, 400);
    QLineEdit edit1(&window);
    QLineEdit edit2(&window);
    QPlainTextEdit memo1(&window);
    QPlainTextEdit memo2(&window);
    edit1.setGeometry(5, 5, 330, 24);
    edit2.setGeometry(365, 5, 330, 24);
    memo1.setGeometry(5, 34, 330, 361);
    memo2.setGeometry(365, 34, 330, 361);
    FirstPaintProbe probe(&window);
    window.show();
    QApplication::exec();
    return 0;
}
