// SPDX-License-Identifier: MIT
// The window program as a user starts it from a terminal: --help and --version
// answer without a window (and so without a display), a missing or unreachable
// display is one clear line and exit status 1, and arguments it does not take
// are refused.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with `arguments` in an environment without any display, plus `extra`.
Outcome run(const QStringList& arguments, const QStringList& extra = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Qt's note about a missing runtime directory is no part of what is tested.
    static const QTemporaryDir runtime; // made private to the user, as Qt wants it
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& setting : extra)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DERVOLIS_PROGRAM), arguments);
    Outcome result;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end within 20 s";
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

TEST(Program, HelpAndVersionAnswerWithoutAWindow)
{
    const Outcome help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("Usage:"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("Lithuanian words")));
    EXPECT_EQ(help.err, QString());

    const Outcome version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("dervolis " DERVOLIS_VERSION "\n"));
    EXPECT_EQ(version.err, QString());
}

TEST(Program, HelpIsInLithuanianUnderALithuanianLanguage)
{
    const Outcome help = run({QStringLiteral("-h")}, {QStringLiteral("LANGUAGE=lt")});
    EXPECT_EQ(help.status, 0);
    // Qt's own lines of the help too, which Qt's Lithuanian catalogue lacks.
    for (const char* part :
         {"lietuviškus žodžius", "Naudojimas: ", " [parinktys]\n", "\nParinktys:\n",
          "Parodo komandų eilutės parinkčių žinyną.", "Parodo žinyną kartu su Qt parinktimis.",
          "Parodo versijos informaciją."}) {
        EXPECT_TRUE(help.out.contains(QString::fromUtf8(part))) << "no \"" << part << "\" in:\n"
                                                                << help.out.toStdString();
    }
    const QStringList lithuanianOffscreen{QStringLiteral("LANGUAGE=lt"),
                                          QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    const Outcome unknown = run({QStringLiteral("--colour")}, lithuanianOffscreen);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, QStringLiteral("dervolis: Nežinoma parinktis „colour“.\n"));
}

// One line on standard error, nothing on standard output, status 1: never Qt's abort.
void expectOneLine(const Outcome& result, const QString& part)
{
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, QString());
    EXPECT_TRUE(result.err.endsWith(u'\n')) << result.err.toStdString();
    EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("dervolis: "))) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(part)) << result.err.toStdString();
}

TEST(Program, WithoutADisplayItSaysSoInOneLine)
{
    const struct {
        const char* name;
        QStringList environment;
        QStringList arguments;
        QString says;
    } rows[] = {
        {"no_display_at_all", {}, {}, QStringLiteral("no display")},
        {"x11_asked_for",
         {QStringLiteral("QT_QPA_PLATFORM=xcb")},
         {},
         QStringLiteral("no display")},
        {"x11_on_the_command_line",
         {},
         {QStringLiteral("-platform"), QStringLiteral("xcb")},
         QStringLiteral("no display")},
        {"no_display_under_a_lithuanian_language",
         {QStringLiteral("LANGUAGE=lt")},
         {},
         QStringLiteral("nėra ekrano langui atverti")},
        {"a_display_that_is_not_there",
         {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:987")},
         {},
         QStringLiteral(":987")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        expectOneLine(run(row.arguments, row.environment), row.says);
    }
}

TEST(Program, RefusesArgumentsItDoesNotTake)
{
    const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    expectOneLine(run({QStringLiteral("12,5")}, offscreen), QStringLiteral("--help"));
    const Outcome unknown = run({QStringLiteral("--colour")}, offscreen);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("colour"))) << unknown.err.toStdString();
}

} // namespace
