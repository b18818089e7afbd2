// SPDX-License-Identifier: MIT
// The window program: one window, shown until it is closed. --help and
// --version answer without a window; without a display it says so and exits.
#include "ui/form1.h"
#include "ui/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    using namespace dervolis::ui;
    QCoreApplication::setApplicationName(QStringLiteral("dervolis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DERVOLIS_VERSION));

    if (asksForInformation(argc, argv)) {
        QCoreApplication application(argc, argv);
        installTranslations(application);
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process(application); // prints the answer and exits
        parser.showHelp();
    }
    if (const QString missing = missingDisplay(argc, argv); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }

    std::optional<DisplayFailureGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();
    installTranslations(application);
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(application);
    if (const QString unexpected = unexpectedArguments(parser); !unexpected.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(unexpected));
        return 1;
    }
    QApplication::setApplicationDisplayName(QStringLiteral("Dervolis"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DERVOLIS_APP_ID));
    QApplication::setWindowIcon(programIcon());
    TForm1 window;
    Form1 = &window;
    window.show();
    QApplication::exec();
    return 0;
}
