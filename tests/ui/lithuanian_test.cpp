// SPDX-License-Identifier: MIT
// The window under a Lithuanian interface language (LANGUAGE=lt, set before Qt
// starts): its accessible names and descriptions, Qt's context menus of both
// kinds of field, the notes of refused input and the reports of failed
// conversions are Lithuanian.
#include "language_rows.h"
#include "numbers/written_number.h"
#include "ui/accessibility.h"
#include "ui/number_paste.h"
#include "ui/program.h"
#include "ui/words_note.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <string>

namespace dervolis::ui::testing {
namespace {

// Before main(), and so before QApplication reads the user's language.
[[maybe_unused]] const bool kLithuanian = qputenv("LANGUAGE", "lt");

class LithuanianTest : public WindowTest {
protected:
    static void SetUpTestSuite()
    {
        installed_ = installTranslations(*QCoreApplication::instance());
    }
    void SetUp() override
    {
        ASSERT_TRUE(installed_) << "no Lithuanian translation of the window was found";
        WindowTest::SetUp();
        stopDemonstration();
    }

    static inline bool installed_ = false;
};

TEST_F(LithuanianTest, FieldsAndWindowAreDescribedInLithuanian)
{
    const struct {
        Field field;
        const char* name;
        const char* description;
    } rows[] = {
        {Field::Edit1, "Sveikoji dalis skaitmenimis",
         "Skaitmenys prieš dešimtainį kablelį, ne daugiau kaip 186. Rašant čia, skaičius "
         "lietuviškais žodžiais užrašomas lauke apačioje."},
        {Field::Memo1, "Sveikoji dalis žodžiais",
         "Sveikoji dalis lietuviškais žodžiais. Rašant čia žodžius, jų skaitmenys užrašomi lauke "
         "viršuje."},
        {Field::Edit2, "Trupmeninė dalis skaitmenimis",
         "Skaitmenys po dešimtainio kablelio, ne daugiau kaip 185. Rašant čia, trupmena "
         "lietuviškais žodžiais užrašoma lauke apačioje."},
        {Field::Memo2, "Trupmeninė dalis žodžiais",
         "Skaitmenys po dešimtainio kablelio kaip trupmena lietuviškais žodžiais. Rašant čia "
         "žodžius, jų skaitmenys užrašomi lauke viršuje."},
    };
    for (const auto& row : rows) {
        const QWidget* field = widget(*form, row.field);
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->accessibleName(), QString::fromUtf8(row.name));
        EXPECT_EQ(field->accessibleDescription(), QString::fromUtf8(row.description));
    }
    EXPECT_TRUE(form->accessibleDescription().startsWith(
        QStringLiteral("Vienas dešimtainis skaičius: kairėje sveikoji dalis")))
        << form->accessibleDescription().toStdString();
}

// The texts of a context menu's actions, without their shortcuts.
QStringList actionTexts(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
    delete menu;
    return texts;
}

TEST_F(LithuanianTest, ContextMenusOfBothKindsOfFieldAreLithuanian)
{
    const QStringList expected{QStringLiteral("&Atšaukti"),     QStringLiteral("&Pakartoti"),
                               QStringLiteral("Iški&rpti"),     QStringLiteral("&Kopijuoti"),
                               QStringLiteral("Į&dėti"),        QStringLiteral("Pašalinti"),
                               QStringLiteral("Pažymėti viską")};
    EXPECT_EQ(actionTexts(form->Edit1->createStandardContextMenu()), expected);
    EXPECT_EQ(actionTexts(form->Memo1->createStandardContextMenu()), expected);
}

// What is added to the context menus of all four fields, and the empty fields' hints.
TEST_F(LithuanianTest, CopiesOfTheWholeNumberAndPlaceholdersAreLithuanian)
{
    typeText(form->Edit1, QStringLiteral("12"));
    typeText(form->Edit2, QStringLiteral("05"));
    const QStringList copies{QStringLiteral("Kopijuoti visą skaičių &žodžiais"),
                             QStringLiteral("Kopijuoti visą skaičių &skaitmenimis")};
    for (QMenu* menu : {form->Edit1->createContextMenu(), form->Memo1->createContextMenu(),
                        form->Edit2->createContextMenu(), form->Memo2->createContextMenu()})
        EXPECT_EQ(actionTexts(menu).mid(7), copies);
    EXPECT_EQ(form->Edit1->placeholderText(), QStringLiteral("Skaitmenys"));
    EXPECT_EQ(form->Edit2->placeholderText(), QStringLiteral("Skaitmenys"));
    EXPECT_EQ(form->Memo1->placeholderText(), QStringLiteral("Žodžiai"));
    EXPECT_EQ(form->Memo2->placeholderText(), QStringLiteral("Žodžiai"));
}

// Words that name no number: the reader's reason in Lithuanian sentences with
// Lithuanian quotation marks, one row for each reason.
TEST_F(LithuanianTest, WordsThatNameNoNumberSayWhyInLithuanian)
{
    for (const RefusedWords& row : refusedWords()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wordsRefusalNote(row.words, row.mode), row.lithuanian);
    }
    // At the word area, after a pause.
    QToolTip::hideText();
    form->Memo1->setFocus();
    typeText(form->Memo1, QStringLiteral("du kažkas"));
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return QToolTip::isVisible() &&
                   QToolTip::text() == QStringLiteral("„du kažkas“: „kažkas“ nėra skaitvardis");
        },
        3 * WordsNote::kPause));
    QToolTip::hideText();
}

// The notes at a digit field that refuses what the user typed or pasted.
TEST_F(LithuanianTest, RefusalNotesAreLithuanian)
{
    const struct {
        const char* name;
        QString typed;
        QString pasted;
        const char* says;
    } rows[] = {
        {"a_letter", QStringLiteral("a"), {}, "Čia rašomi tik skaitmenys"},
        {"too_many_digits", {}, QString(200, u'1'), "Skaitmenų čia telpa ne daugiau kaip 186"},
        {"a_sign",
         {},
         QStringLiteral("-5"),
         "Čia be ženklo: skaitmenų laukuose skaičius rašomas be + ar −"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QToolTip::hideText();
        form->Edit1->setFocus();
        if (!row.typed.isEmpty()) typeText(form->Edit1, row.typed);
        if (!row.pasted.isEmpty()) paste(form->Edit1, row.pasted);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(row.says));
    }
    QToolTip::hideText();
    form->Memo1->setFocus();
    paste(form->Memo1, QString(70 * 1024, u'a'));
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("Neįklijuota: tekstas čia būtų ilgesnis nei 64 KB – gerokai ilgesnis "
                             "už bet kurio skaičiaus žodžius."));
    QToolTip::hideText();
}

// Pasted text that is no written number: the same facts as the English note, in
// Lithuanian sentences with Lithuanian quotation marks.
TEST_F(LithuanianTest, RefusedPastesSayWhatIsWrongAndWhere)
{
    form->Edit1->setFocus();
    for (const RefusedPaste& row : refusedPastes()) {
        SCOPED_TRACE(row.name);
        QToolTip::hideText();
        paste(form->Edit1, row.pasted);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), row.lithuanian);
    }
    QToolTip::hideText();
}

// Bytes that are not UTF-8 reach no digit field (a paste is text), but the note has
// their words too: one byte, and several.
TEST_F(LithuanianTest, BytesThatAreNotUtf8AreNamedInLithuanian)
{
    const struct {
        const char* name;
        std::string text;
        QString says;
    } rows[] = {
        {"one_byte", "12\xFF",
         QStringLiteral("„12\\xFF“: baitas \\xFF (stulpelis 3) nėra taisyklingas UTF-8 tekstas")},
        {"two_bytes", "5\xE2\x82",
         QStringLiteral(
             "„5\\xE2\\x82“: baitai \\xE2\\x82 (stulpelis 2) nėra taisyklingas UTF-8 tekstas")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            numbers::readWrittenNumber(row.text);
            ADD_FAILURE() << "accepted";
        } catch (const numbers::WrittenNumberError& error) {
            EXPECT_EQ(refusalNote(error.refusal()), row.says);
        }
    }
}

// The report box of a number that words cannot reach: pasted words put the digits
// into the digit field, and a Backspace there converts one digit fewer. The three
// plural forms of "skaitmuo" agree with the count.
TEST_F(LithuanianTest, TooManyDigitsAreReportedInLithuanian)
{
    setExceptionReporter({}); // the message box
    const auto boxText = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                return box->text();
        return QString();
    };
    const struct {
        const char* name;
        QString words;
        int digits; ///< in the digit field after the Backspace
        QString says;
    } rows[] = {
        {"188_digits", QStringLiteral("devyni šimtai devyni šimtai seksagintilijonų"), 188,
         QStringLiteral("Sveikojoje dalyje yra 188 skaitmenys; skaitmenų žodžiais užrašoma ne "
                        "daugiau kaip 186.")},
        {"191_digits", QStringLiteral("devyni šimtai devyni šimtai devyni šimtai seksagintilijonų"),
         191,
         QStringLiteral("Sveikojoje dalyje yra 191 skaitmuo; skaitmenų žodžiais užrašoma ne "
                        "daugiau kaip 186.")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        form->Memo1->writeText({});
        paste(form->Memo1, row.words);
        form->Edit1->setFocus();
        form->Edit1->end(false);
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        ASSERT_EQ(form->Edit1->text().size(), row.digits);
        EXPECT_EQ(boxText(), row.says);
    }
    form->Edit2->writeText(QString(230, u'7'));
    EXPECT_EQ(boxText(), QStringLiteral("Trupmeninėje dalyje be galinių nulių yra 230 skaitmenų; "
                                        "skaitmenų žodžiais užrašoma ne daugiau kaip 185."));
    // Its button too, which Qt's Lithuanian catalogue lacks.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
            ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
            EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QStringLiteral("Gerai"));
        }
}

// The other failures that a handler can let out.
TEST_F(LithuanianTest, OtherFailuresAreReportedInLithuanian)
{
    for (const FailureReport& row : failureReports()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(exceptionMessage(row.error), row.lithuanian);
    }
}

} // namespace
} // namespace dervolis::ui::testing
