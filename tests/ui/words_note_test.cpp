// SPDX-License-Identifier: MIT
// Words that name no number empty the digit field above them; a note at the word
// area then says why, once the user stops typing for a moment or leaves the area,
// and never while the demonstration types.
#include "language_rows.h"
#include "ui/words_note.h"
#include "window_fixture.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>

namespace dervolis::ui::testing {
namespace {

using convert::Mode;

// The reasons of the reader, one row for each that words from which no digits can
// be read get, as the window words them in English: the reader's own message.
TEST(WordsRefusalNote, SaysWhatIsWrongAndWhere)
{
    for (const RefusedWords& row : refusedWords()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wordsRefusalNote(row.words, row.mode), row.english);
    }
}

TEST(WordsRefusalNote, NothingForWordsThatGiveDigitsOrForBlanks)
{
    for (const QString& words : {QString(), QStringLiteral("  \r\n "), QStringLiteral("du šimtai"),
                                 QStringLiteral("DU SIMTAI TRYS")}) {
        SCOPED_TRACE(words.toStdString());
        EXPECT_EQ(wordsRefusalNote(words, Mode::Integer), QString());
    }
    EXPECT_EQ(wordsRefusalNote(QStringLiteral("penkios šimtosios"), Mode::Fraction), QString());
}

class WordsNoteTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        stopDemonstration();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        hideNote();
    }
    void TearDown() override
    {
        QToolTip::hideText();
        WindowTest::TearDown();
    }

    static QString note() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
    // Qt takes a tooltip away a moment after it is told to.
    static bool noteGoes()
    {
        return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
    }
    static void hideNote()
    {
        QToolTip::hideText();
        ASSERT_TRUE(noteGoes());
    }
    static bool noteComes(const QString& text)
    {
        return QTest::qWaitFor([&] { return note() == text; }, 3 * WordsNote::kPause);
    }
};

const QString kUnknown = QStringLiteral("\"du kažkas\": \"kažkas\" is not a number word");

TEST_F(WordsNoteTest, ComesAfterAPauseInTyping)
{
    form->Memo1->setFocus();
    typeText(form->Memo1, QStringLiteral("du kažkas"));
    EXPECT_EQ(form->Edit1->text(), QString()); // as it always did
    EXPECT_EQ(note(), QString()) << "not while the user types";
    EXPECT_TRUE(noteComes(kUnknown));
    // Typing on takes the note about the old text away.
    typeText(form->Memo1, QStringLiteral("x"));
    EXPECT_TRUE(noteGoes());
    EXPECT_EQ(form->Edit1->text(), QString());
}

TEST_F(WordsNoteTest, ComesOnLeavingTheArea)
{
    const struct {
        const char* name;
        std::function<void(TForm1&)> leave;
    } ways[] = {
        {"tab", [](TForm1& f) { QTest::keyClick(f.Memo1, Qt::Key_Tab); }},
        {"click_elsewhere",
         [](TForm1& f) {
             QTest::mouseClick(f.Edit2, Qt::LeftButton, {}, QPoint(5, f.Edit2->height() / 2));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        hideNote();
        form->Memo1->writeText({});
        form->Memo1->setFocus();
        typeText(form->Memo1, QStringLiteral("du kažkas"));
        way.leave(*form);
        EXPECT_NE(QApplication::focusWidget(), form->Memo1);
        // Well before the pause would have brought it.
        EXPECT_TRUE(QTest::qWaitFor([] { return !note().isEmpty(); }, WordsNote::kPause / 2));
        EXPECT_EQ(note(), kUnknown);
    }
}

TEST_F(WordsNoteTest, FractionAreaSaysWhyToo)
{
    form->Memo2->setFocus();
    typeText(form->Memo2, QStringLiteral("šimtosios"));
    EXPECT_EQ(form->Edit2->text(), QString());
    EXPECT_TRUE(noteComes(QStringLiteral("\"šimtosios\": no number before \"šimtosios\"")));
}

TEST_F(WordsNoteTest, NoneForWordsThatAreReadNorDuringTheDemonstration)
{
    form->Memo1->setFocus();
    typeText(form->Memo1, QStringLiteral("du šimtai"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("200"));
    QTest::qWait(2 * WordsNote::kPause);
    EXPECT_EQ(note(), QString());

    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(form->Timer1->enabled());
    form->Memo1->writeText(QStringLiteral("Dvidešimt vien")); // a word half typed
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Tab); // moves on without ending it
    ASSERT_TRUE(form->Timer1->enabled());
    QTest::qWait(2 * WordsNote::kPause);
    EXPECT_EQ(note(), QString());
}

} // namespace
} // namespace dervolis::ui::testing
