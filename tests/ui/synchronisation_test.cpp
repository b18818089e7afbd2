// SPDX-License-Identifier: MIT
// Keeping each digit field and the word area below it in step, with real key
// events and clicks; the echo flags; the end of the demonstration by a click or a
// key press; a conversion that fails.
#include "window_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTestEventList>
#include <vector>

namespace dervolis::ui::testing {
namespace {

// Feeds key strokes, clicks, pastes and program-side writes to a real window and compares the
// texts of its four fields, and the flags, with what is expected. The table tests describe their
// input as steps built by the small event helpers, and replay() runs each row in a window of its
// own, checking after every step. SynchronisationTest stops the demonstration before a test
// begins, while DemonstrationStopTest leaves it running, because ending it is what those tests
// look at. ConversionFailureTest starts from the stopped state and adds digits too long to
// convert.
QTestEventList typed(const char* text)
{
    QTestEventList events;
    events.addKeyClicks(QString::fromLatin1(text));
    return events;
}

// A key such as Home or End, then text.
QTestEventList after(Qt::Key key, const char* text)
{
    QTestEventList events;
    // Events replay in the order they are added, so the caret moves before the text lands: Home
    // then "0" turns "5" into "05", End then "6" turns it into "56".
    events.addKeyClick(key);
    events.addKeyClicks(QString::fromLatin1(text));
    return events;
}

QTestEventList key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTestEventList events;
    events.addKeyClick(key, modifiers);
    return events;
}

// Selects the whole text and deletes it with one Backspace, so the field becomes empty in a single
// change instead of passing through ever shorter texts.
QTestEventList erased()
{
    QTestEventList events;
    events.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    events.addKeyClick(Qt::Key_Backspace);
    return events;
}

// Events replayed into one field, and what the four fields and the flags show then.
struct Step {
    Field field;
    QTestEventList events;
    // The complete text of each field after the step, not just what the step added. Fields the
    // step does not touch are listed too, so a change leaking into the other column fails.
    QString edit1, memo1, edit2, memo2;
    // Compared with flags() once the events have been handled; every row expects the empty string,
    // that is, no flag left set.
    std::string flags;
};

// The steps share one window, so each starts from the texts the previous one left: "5" followed by
// "67" must show "567".
struct Row {
    const char* name;
    std::vector<Step> steps;
};

// Tests here begin with the demonstration stopped. Otherwise the first key press or click would
// stop it and empty the fields in the middle of a test.
class SynchronisationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        stopDemonstration();
    }

    // A fresh window, stopped, and the steps of `row` replayed into it.
    void replay(const Row& row)
    {
        SCOPED_TRACE(row.name);
        // SetUp() stopped the demonstration only in the first window, so each replacement has to
        // be stopped again before any step runs.
        form = std::make_unique<TForm1>();
        stopDemonstration();
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const Step& step = row.steps[i];
            // The row's name and this number, counted from 1, are what tell table entries apart in
            // a failure, since all of them fail at the same lines below.
            SCOPED_TRACE("after step " + std::to_string(i + 1));
            // simulate() is not a const member, and the row is const, so a copy is replayed.
            QTestEventList events = step.events;
            events.simulate(widget(*form, step.field));
            expectFields(step.edit1, step.memo1, step.edit2, step.memo2);
            EXPECT_EQ(flags(*form), step.flags);
        }
    }

    void expectFields(const QString& edit1, const QString& memo1, const QString& edit2,
                      const QString& memo2)
    {
        EXPECT_EQ(form->Edit1->text(), edit1);
        EXPECT_EQ(form->Memo1->text(), memo1);
        EXPECT_EQ(form->Edit2->text(), edit2);
        EXPECT_EQ(form->Memo2->text(), memo2);
    }
};

// The words for "5" in each column. In the second the number of digits sets the unit: "5" is five
// tenths, while "05" is five hundredths, "Penkios šimtosios".
const QString kPenki = QStringLiteral("Penki");
const QString kFiveTenths = QStringLiteral("Penkios dešimtosios");

TEST_F(SynchronisationTest, TypingKeepsTheColumnsInStep)
{
    // Words stay as the user typed them: "Viena desimtoji" gives the digit 1 without gaining its
    // mark. Return appears in the text as "\r\n" and leaves the 2 of "Du" alone, but "Du\r\nx"
    // reads as no number and empties the digits.
    const Row rows[] = {
        {"typing_5_writes_its_word", {{Field::Edit1, typed("5"), "5", kPenki, "", "", ""}}},
        {"emptying_a_digit_field_empties_its_words",
         {{Field::Edit1, typed("5"), "5", kPenki, "", "", ""},
          {Field::Edit1, key(Qt::Key_Backspace), "", "", "", "", ""}}},
        {"words_typed_write_the_digits_and_emptying_them_empties_the_digits",
         {{Field::Memo1, typed("Penki"), "5", kPenki, "", "", ""},
          {Field::Memo1, erased(), "", "", "", "", ""}}},
        {"digits_typed_one_by_one",
         {{Field::Edit1, typed("5"), "5", kPenki, "", "", ""},
          {Field::Edit1, typed("67"), "567", "Penki šimtai šešiasdešimt septyni", "", "", ""}}},
        {"fraction_words_without_marks_write_the_digits",
         {{Field::Memo2, typed("Viena desimtoji"), "", "", "1", "Viena desimtoji", ""},
          {Field::Memo2, erased(), "", "", "", "", ""}}},
        {"a_new_number_replaces_all_lines_of_words",
         {{Field::Memo1, typed("Du"), "2", "Du", "", "", ""},
          {Field::Memo1, key(Qt::Key_Return), "2", "Du\r\n", "", "", ""},
          {Field::Memo1, typed("x"), "", "Du\r\nx", "", "", ""},
          {Field::Edit1, typed("7"), "7", "Septyni", "", "", ""}}},
        {"the_columns_keep_apart",
         {{Field::Edit1, typed("12"), "12", "Dvylika", "", "", ""},
          {Field::Edit2, typed("05"), "12", "Dvylika", "05", "Penkios šimtosios", ""},
          {Field::Memo1, erased(), "", "", "05", "Penkios šimtosios", ""}}},
    };
    for (const Row& row : rows)
        replay(row);
}

// Each write that leaves the partner's text as it was: no change event comes
// from it, and the partner's next change, whatever it is, is converted.
TEST_F(SynchronisationTest, AChangeAfterAWriteThatChangedNothingIsConverted)
{
    // For example, "0" put before "5" gives "05", whose words are still "Penki", so the words are
    // not changed. Adding a space to them must then be converted and writes "5" back over "05". In
    // the second column a trailing zero does the same: "50" keeps the words of "5".
    const Row rows[] = {
        {"MATS_words_that_read_as_no_number_then_a_digit",
         {{Field::Memo1, typed("blah"), "", "blah", "", "", ""},
          {Field::Edit1, typed("4"), "4", "Keturi", "", "", ""}}},
        {"MATS_a_space_after_the_words_then_a_digit",
         {{Field::Edit1, typed("5"), "5", kPenki, "", "", ""},
          {Field::Memo1, after(Qt::Key_End, " "), "5", "Penki ", "", "", ""},
          {Field::Edit1, after(Qt::Key_End, "6"), "56", "Penkiasdešimt šeši", "", "", ""}}},
        {"MATS_a_new_line_after_the_words_then_a_digit",
         {{Field::Memo1, typed("Du"), "2", "Du", "", "", ""},
          {Field::Memo1, key(Qt::Key_Return), "2", "Du\r\n", "", "", ""},
          {Field::Edit1, after(Qt::Key_End, "7"), "27", "Dvidešimt septyni", "", "", ""}}},
        {"EATS_a_leading_zero_then_words",
         {{Field::Edit1, typed("5"), "5", kPenki, "", "", ""},
          {Field::Edit1, after(Qt::Key_Home, "0"), "05", kPenki, "", "", ""},
          {Field::Memo1, after(Qt::Key_End, " "), "5", "Penki ", "", "", ""},
          {Field::Memo1, typed("s"), "", "Penki s", "", "", ""}}},
        {"EATS_a_leading_zero_then_other_words",
         {{Field::Edit1, typed("5"), "5", kPenki, "", "", ""},
          {Field::Edit1, after(Qt::Key_Home, "0"), "05", kPenki, "", "", ""},
          {Field::Memo1, erased(), "", "", "", "", ""},
          {Field::Memo1, typed("Trys"), "3", "Trys", "", "", ""}}},
        {"MATS2_words_that_read_as_no_number_then_a_digit",
         {{Field::Memo2, typed("blah"), "", "", "", "blah", ""},
          {Field::Edit2, typed("5"), "", "", "5", kFiveTenths, ""}}},
        {"MATS2_a_space_after_the_words_then_a_digit",
         {{Field::Edit2, typed("5"), "", "", "5", kFiveTenths, ""},
          {Field::Memo2, after(Qt::Key_End, " "), "", "", "5", kFiveTenths + " ", ""},
          {Field::Edit2, after(Qt::Key_End, "1"), "", "", "51", "Penkiasdešimt viena šimtoji",
           ""}}},
        {"EATS2_a_trailing_zero_then_words",
         {{Field::Edit2, typed("5"), "", "", "5", kFiveTenths, ""},
          {Field::Edit2, typed("0"), "", "", "50", kFiveTenths, ""},
          {Field::Memo2, after(Qt::Key_End, " "), "", "", "5", kFiveTenths + " ", ""}}},
    };
    for (const Row& row : rows)
        replay(row);
}

// The letters with marks, typed as such, in capitals or without their marks.
TEST_F(SynchronisationTest, WordsMatchWithAnyCaseAndWithOrWithoutMarks)
{
    const std::pair<const char*, QString> rows[] = {
        {"marks", QStringLiteral("Šeši")},
        {"capitals", QStringLiteral("ŠEŠI")},
        {"no_marks", QStringLiteral("sesi")},
    };
    for (const auto& [name, words] : rows) {
        SCOPED_TRACE(name);
        // All three spellings give 6, so the fields are emptied first; the digit seen below must
        // then come from this row's words.
        form->Memo1->writeText({});
        typeText(form->Memo1, words);
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("6"));
        EXPECT_EQ(form->Memo1->text(), words);
    }
}

// After a leading zero that left the words as they were, words pasted in one
// piece are converted as typed ones are.
TEST_F(SynchronisationTest, PastedWordsAfterALeadingZeroAreConverted)
{
    typeText(form->Edit1, QStringLiteral("5"));
    // Moves the caret without selecting; with true the "5" would be selected and the "0" would
    // replace it.
    form->Edit1->home(false);
    typeText(form->Edit1, QStringLiteral("0"));
    // The paste only tests the intended case if the write before it left no flag set, hence an
    // assertion that ends the test.
    ASSERT_EQ(flags(*form), "");
    form->Memo1->moveCaretToEnd();
    paste(form->Memo1, QStringLiteral(" tūkstančių"));
    expectFields("5000", "Penki tūkstančių", "", "");
    EXPECT_EQ(flags(*form), "");
}

TEST_F(SynchronisationTest, DigitFieldsRefuseNonDigitsAndOverlongInput)
{
    // Typed characters are judged one at a time, so the 4 lands and the rest is dropped. A paste
    // is taken or refused whole: "2x" does not even leave its 2.
    typeText(form->Edit1, QStringLiteral("4a-"));
    paste(form->Edit1, QStringLiteral("2x"));
    expectFields("4", "Keturi", "", "");

    form->Edit1->writeText({});
    // Typing stops at the limit, 186 digits here and 185 in the second column, and keeps what
    // fitted. A paste one digit over the limit, below, leaves the field empty instead of being cut
    // to 185.
    typeText(form->Edit1, QString(190, u'1'));
    EXPECT_EQ(form->Edit1->text(), QString(186, u'1'));
    typeText(form->Edit2, QString(190, u'1'));
    EXPECT_EQ(form->Edit2->text(), QString(185, u'1'));
    form->Edit2->writeText({});
    paste(form->Edit2, QString(186, u'1'));
    EXPECT_EQ(form->Edit2->text(), QString());
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
}

// Uses the plain window set-up, so the timer is still enabled when a test begins.
class DemonstrationStopTest : public WindowTest {};

// A click outside the fields ends the demonstration: both word areas are
// emptied, and through them the digit fields; later clicks change nothing.
TEST_F(DemonstrationStopTest, ClickOnTheWindowStopsItOnce)
{
    // Writing from the program's side fills the fields without ending the demonstration, as the
    // timer check below confirms.
    form->Edit1->writeText(QStringLiteral("5"));
    form->Edit2->writeText(QStringLiteral("5"));
    ASSERT_TRUE(form->Timer1->enabled());
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(form->width() / 2, 2));
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_FALSE(form->Timer1->running());
    for (QWidget* field : std::initializer_list<QWidget*>{form->Edit1, form->Edit2})
        EXPECT_EQ(static_cast<EditControl*>(field)->text(), QString());
    EXPECT_EQ(form->Memo1->text(), QString());
    EXPECT_EQ(form->Memo2->text(), QString());

    // With the demonstration already over, a second click must not empty the fields again.
    form->Edit1->writeText(QStringLiteral("9"));
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(form->width() / 2, 2));
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Devyni"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("9"));
}

TEST_F(DemonstrationStopTest, ClickInAnyFieldStopsIt)
{
    for (const Field field : {Field::Edit1, Field::Memo1, Field::Edit2, Field::Memo2}) {
        // A stop ends the demonstration for good in that window, so each field needs a new one.
        form = std::make_unique<TForm1>();
        form->show();
        QWidget* target = widget(*form, field);
        SCOPED_TRACE(target->objectName().toStdString());
        // Gives the stop something to empty, whichever field is clicked.
        form->Edit1->writeText(QStringLiteral("3"));
        // A scroll area receives its mouse events through its viewport, so the click has to go
        // there. The trace above has already taken the name of the memo itself.
        if (auto* memo = qobject_cast<MemoControl*>(target)) target = memo->viewport();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_EQ(form->Memo1->text(), QString());
        EXPECT_EQ(form->Edit1->text(), QString());
    }
}

// The key press stops the demonstration first; then its character lands.
TEST_F(DemonstrationStopTest, KeyPressStopsItAndItsCharacterStillLands)
{
    form->Edit1->writeText(QStringLiteral("5"));
    ASSERT_EQ(form->Memo1->text(), kPenki);
    // The result is "7" alone; had the character landed before the stop, it would have been wiped
    // or joined to the "5".
    typeText(form->Edit1, QStringLiteral("7"));
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("7"));
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Septyni"));
}

// "05" left the words of "5" as they were; the stop still empties both fields.
TEST_F(DemonstrationStopTest, StopAfterAWriteThatChangedNoWordsEmptiesTheDigitsToo)
{
    form->Edit1->writeText(QStringLiteral("5"));
    form->Edit1->writeText(QStringLiteral("05"));
    ASSERT_EQ(flags(*form), "");
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(form->width() / 2, 2));
    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_EQ(form->Memo1->text(), QString());
    EXPECT_EQ(flags(*form), "");
}

// Builds on the stopped set-up so that typed text is not wiped by the demonstration ending.
class ConversionFailureTest : public SynchronisationTest {};

// Digits that the words cannot reach, written from the program's side: the error
// is reported, the words stay, no flag stays set, and the next change of the
// words is converted again.
TEST_F(ConversionFailureTest, TooManyDigitsAreReportedAndTheWordsStay)
{
    typeText(form->Edit1, QStringLiteral("5"));
    // One digit more than the keyboard can enter in this field; writeText() is not held to that
    // limit.
    form->Edit1->writeText(QString(187, u'1'));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(reported.front().isEmpty());
    EXPECT_EQ(form->Memo1->text(), kPenki);
    EXPECT_EQ(flags(*form), "");

    // The space changes the words but not their value, so converting them replaces the 187 ones
    // with "5".
    form->Memo1->moveCaretToEnd();
    typeText(form->Memo1, QStringLiteral(" "));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("5"));
    EXPECT_EQ(flags(*form), "");

    // One digit over this column's limit of 185, which gives the second report.
    form->Edit2->writeText(QString(186, u'1'));
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(flags(*form), "");

    // Two deletions bring 186 digits down to 184, back within the limit, so the words are written
    // and no further report is added.
    QTest::keyClick(form->Edit2, Qt::Key_Backspace);
    QTest::keyClick(form->Edit2, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit2->text(), QString(184, u'1'));
    EXPECT_FALSE(form->Memo2->text().isEmpty());
    EXPECT_EQ(reported.size(), 2);
}

// The default report is a message box shown without a nested event loop.
TEST_F(ConversionFailureTest, DefaultReportIsAMessageBoxThatDoesNotBlock)
{
    // An empty reporter selects the default one in place of the collecting one the other tests
    // read.
    setExceptionReporter({});
    form->Edit1->writeText(QString(200, u'9'));
    QMessageBox* box = nullptr;
    // The box is not handed back to the caller, so it is looked up among the visible top-level
    // windows. Getting here at all shows that writeText() returned while the box was still open.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<QMessageBox*>(window);
            candidate && candidate->isVisible())
            box = candidate;
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->text().isEmpty());
    EXPECT_FALSE(box->isModal());
    box->close();
    typeText(form->Memo1, QStringLiteral("Du"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("2"));
}

} // namespace
} // namespace dervolis::ui::testing
