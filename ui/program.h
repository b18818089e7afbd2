// SPDX-License-Identifier: MIT
// The window program's run, and what it does around its window: its command
// line, the check that there is a display to show the window on, the
// translations for the user's language, the program's icon and its fonts.
#pragma once

#include <QIcon>
#include <QString>
#include <functional>

class QCommandLineParser;
class QCoreApplication;
class QFont;
class QWidget;

namespace dervolis::ui {

/// Installs the window's own translations and Qt's for the user's language
/// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English needs none. Returns whether a
/// translation of the window's own texts was installed.
bool installTranslations(QCoreApplication& application);

/// The program's icon: the desktop theme's, else the one built into the program.
QIcon programIcon();

/// Makes `font` the application's font, while menus, tooltips and message boxes
/// keep the fonts they have now. Called before any widget is made.
void setApplicationFont(const QFont& font);

/// The program's options, --help and --version, and its description.
void describeCommandLine(QCommandLineParser& parser);

/// The message for arguments that the program does not take, or "" when there are none.
QString unexpectedArguments(const QCommandLineParser& parser);

/// The window program: answers --help and --version, or says why no window can be
/// opened, or shows the window until it is closed. Returns the exit status.
/// `beforeShow`, when given, gets the window just before it is first shown.
int runWindowProgram(int argc, char* argv[], const std::function<void(QWidget&)>& beforeShow = {});

/// Whether the arguments ask only for help or the version, which need no display.
bool asksForInformation(int argc, const char* const* argv);

/// Whether no window can be opened for these arguments and this environment: an X11
/// or Wayland platform, and neither DISPLAY nor WAYLAND_DISPLAY set.
bool displayMissing(int argc, const char* const* argv);

/// The one line that says so, in the language of the translations installed.
QString missingDisplayLine();

/// Until QApplication has been built: Qt's own complaints about the display are
/// held back, and if Qt gives up on the platform, one line goes to standard error
/// and the program exits with status 1 instead of aborting. Ends in its destructor,
/// which passes on what was held back.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

} // namespace dervolis::ui
