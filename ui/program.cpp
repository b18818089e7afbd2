// SPDX-License-Identifier: MIT
#include "ui/program.h"

#include "ui/form1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QToolTip>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace dervolis::ui {
namespace {

// The platforms that show windows on an X11 or Wayland display.
bool needsDisplay(const QString& platform)
{
    const QString name = platform.section(u':', 0, 0);
    return name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"));
}

// The platforms that Qt will try, in its order: the -platform argument, else
// QT_QPA_PLATFORM, else X11 (Wayland first in a Wayland session).
QStringList platforms(int argc, const char* const* argv)
{
    QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            chosen = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (chosen.isEmpty()) {
        if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
            return {QStringLiteral("wayland"), QStringLiteral("xcb")};
        return {QStringLiteral("xcb")};
    }
    return chosen.split(u';', Qt::SkipEmptyParts);
}

// What Qt said about the display while QApplication was being built.
struct HeldBack {
    QtMessageHandler previous = nullptr;
    std::vector<std::pair<QtMsgType, QString>> messages;
    QString firstComplaint;
};

HeldBack& heldBack()
{
    static HeldBack held;
    return held;
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    HeldBack& held = heldBack();
    if (type == QtFatalMsg) {
        // Qt gives up on the platform; its own words for the cause came before.
        const QString cause =
            held.firstComplaint.isEmpty() ? message.section(u'\n', 0, 0) : held.firstComplaint;
        std::fprintf(stderr, "%s: cannot open the window: %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(cause));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category && QByteArray(context.category).startsWith("qt.qpa"))
        if (held.firstComplaint.isEmpty()) held.firstComplaint = message;
    held.messages.emplace_back(type, message);
}

} // namespace

bool installTranslations(QCoreApplication& application)
{
    const QLocale locale;
    // Qt's texts (context menus, the command line's help): qtbase where a language
    // has it, else the older catalogue of all of Qt.
    const QString path = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase", "qt"}) {
        auto* qt = new QTranslator(&application);
        if (qt->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), path)) {
            QCoreApplication::installTranslator(qt);
            break;
        }
        delete qt;
    }

    // The window's texts, and Qt's texts that Qt's own catalogue lacks or words
    // otherwise. Installed last, they are looked up first.
    bool found = false;
    for (const char* catalogue : {"dervolis_qt", "dervolis"}) {
        auto* own = new QTranslator(&application);
        if (own->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"),
                      QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(own);
            found = QLatin1String(catalogue) == QLatin1String("dervolis");
        } else {
            delete own;
        }
    }
    return found;
}

QIcon programIcon()
{
    return QIcon::fromTheme(QStringLiteral(DERVOLIS_APP_ID),
                            QIcon(QStringLiteral(":/icons/" DERVOLIS_APP_ID ".svg")));
}

void setApplicationFont(const QFont& font)
{
    // A window takes its class's font or else the application's, never its
    // parent's: these keep what they take now.
    QToolTip::setFont(QToolTip::font());
    for (const char* window : {"QMenu", "QMessageBox"})
        QApplication::setFont(QApplication::font(window), window);
    // QGuiApplication's setFont: QApplication's would also drop the fonts that the
    // desktop gives to other kinds of widgets.
    QGuiApplication::setFont(font);
}

void describeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "Program", "Converts numbers between digits and Lithuanian words while you type."));
    parser.addHelpOption();
    parser.addVersionOption();
}

QString unexpectedArguments(const QCommandLineParser& parser)
{
    if (parser.positionalArguments().isEmpty()) return {};
    return QCoreApplication::translate("Program", "%1: takes no arguments; see %1 --help")
        .arg(QCoreApplication::applicationName());
}

bool asksForInformation(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--") break;
        if (argument == "-h" || argument == "--help" || argument == "--help-all" ||
            argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

bool displayMissing(int argc, const char* const* argv)
{
    const QStringList tried = platforms(argc, argv);
    for (const QString& platform : tried)
        if (!needsDisplay(platform)) return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString missingDisplayLine()
{
    return QCoreApplication::translate("Program", "%1: no display to open the window on: "
                                                  "neither DISPLAY nor WAYLAND_DISPLAY is set")
        .arg(QCoreApplication::applicationName());
}

DisplayFailureGuard::DisplayFailureGuard()
{
    heldBack() = {};
    heldBack().previous = qInstallMessageHandler(holdBack);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    HeldBack held = std::move(heldBack());
    heldBack() = {};
    qInstallMessageHandler(held.previous);
    for (const auto& [type, message] : held.messages) {
        if (type == QtWarningMsg)
            qWarning("%s", qPrintable(message));
        else if (type == QtCriticalMsg)
            qCritical("%s", qPrintable(message));
        else
            qInfo("%s", qPrintable(message));
    }
}

int runWindowProgram(int argc, char* argv[], const std::function<void(QWidget&)>& beforeShow)
{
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
    if (displayMissing(argc, argv)) {
        // Said in the user's language, whose catalogue needs an application object.
        QCoreApplication application(argc, argv);
        installTranslations(application);
        std::fprintf(stderr, "%s\n", qPrintable(missingDisplayLine()));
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
    // Most of the window's text is in its fields' font: as the application's font,
    // it is the one that Qt lays out the fields' empty text in while making them,
    // and no other font has to be loaded for that. The window sets its icon itself.
    setApplicationFont(fieldFont());
    TForm1 window;
    Form1 = &window;
    if (beforeShow) beforeShow(window);
    window.show();
    QApplication::exec();
    return 0;
}

} // namespace dervolis::ui
