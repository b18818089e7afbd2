// SPDX-License-Identifier: MIT
// The whole number of both columns, copied from the context menu of any of the
// four fields, in words and in digits as the library writes them.
#include "numbers/words.h"
#include "ui/whole_number.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <memory>

namespace dervolis::ui::testing {
namespace {

// Each row goes from the digits of the two columns to words and digits, and the words then go back
// through the library's reader. Zeros without value fall away at the outer ends only: "007" and
// "500" give "7,5", while the zero in "05" holds a place and stays in "12,05".
TEST(WholeNumber, IsWrittenAsTheLibraryWritesIt)
{
    const struct {
        const char* name;
        QString integer, fraction;
        QString words, digits;
    } rows[] = {
        {"both_columns", "12", "05", "Dvylika sveikų penkios šimtosios", "12,05"},
        {"integer_alone", "21", "", "Dvidešimt vienas", "21"},
        {"fraction_alone", "", "5", "Nulis sveikų penkios dešimtosios", "0,5"},
        {"zeros_without_value", "007", "500", "Septyni sveiki penkios dešimtosios", "7,5"},
        {"zero_fraction", "3", "000", "Trys", "3"},
        {"zeros_only", "0", "0", "Nulis", "0"},
        {"nothing", "", "", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const WholeNumber whole = wholeNumber(row.integer, row.fraction);
        EXPECT_EQ(whole.words, row.words);
        EXPECT_EQ(whole.digits, row.digits);
        // Two empty columns give no words, so there is nothing to read back.
        if (whole.words.isEmpty()) continue;
        // The library reads its own words back to the same digits.
        EXPECT_EQ(QString::fromStdString(numbers::readDecimalWords(whole.words.toStdString())),
                  whole.digits);
    }
}

// The function is called directly because 188 digits are more than the length limit of 186 on
// Edit1. The words come back empty, while the digits are kept in full.
TEST(WholeNumber, TooManyDigitsForWordsStillCopyAsDigits)
{
    const WholeNumber whole = wholeNumber(QString(188, u'9'), QString());
    EXPECT_EQ(whole.words, QString());
    EXPECT_EQ(whole.digits, QString(188, u'9'));
}

// Runs with the demonstration stopped, so that its ticks do not write into the fields while a test
// types and copies.
class CopyWholeNumberTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The window is made here, and stopDemonstration() reaches through it to the timer, so
        // this call has to come first.
        WindowTest::SetUp();
        stopDemonstration();
    }

    // The field's context menu, as its context menu event would show it.
    static std::unique_ptr<QMenu> menuOf(QWidget* field)
    {
        if (auto* edit = qobject_cast<EditControl*>(field))
            return std::unique_ptr<QMenu>(edit->createContextMenu());
        // Whatever is not an EditControl is taken for a MemoControl without a check, so pass only
        // one of the window's four fields. The caller owns the returned menu.
        return std::unique_ptr<QMenu>(static_cast<MemoControl*>(field)->createContextMenu());
    }

    // Looks the action up by object name, so a changed label does not break the search. Only the
    // menu's own actions are searched, not those of submenus; the result is null when none
    // matches, and it belongs to the menu.
    static QAction* action(QMenu& menu, const char* name)
    {
        for (QAction* candidate : menu.actions())
            if (candidate->objectName() == QLatin1String(name)) return candidate;
        return nullptr;
    }
};

TEST_F(CopyWholeNumberTest, EveryFieldCopiesTheNumberOfBothColumns)
{
    typeText(form->Edit1, QStringLiteral("12"));
    typeText(form->Edit2, QStringLiteral("05"));
    const struct {
        const char* action;
        const char* label;
        QString copied;
    } copies[] = {
        {"copy-whole-words", "Copy the whole number in &words",
         QStringLiteral("Dvylika sveikų penkios šimtosios")},
        {"copy-whole-digits", "Copy the whole number in &digits", QStringLiteral("12,05")},
    };
    // Four fields with two actions each make eight copies, and each must give the same number
    // whichever column or area the menu belongs to.
    for (const Field field : {Field::Edit1, Field::Memo1, Field::Edit2, Field::Memo2}) {
        QWidget* target = widget(*form, field);
        SCOPED_TRACE(target->objectName().toStdString());
        for (const auto& copy : copies) {
            SCOPED_TRACE(copy.action);
            // Both actions run once per field, so the clipboard could still hold the expected text
            // from an earlier round. The marker makes an action that copies nothing fail.
            QApplication::clipboard()->setText(QStringLiteral("before"));
            // Kept until the end of the round, because the action found below lives only as long
            // as its menu.
            const std::unique_ptr<QMenu> menu = menuOf(target);
            QAction* found = action(*menu, copy.action);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->text(), QLatin1String(copy.label));
            ASSERT_TRUE(found->isEnabled());
            found->trigger();
            EXPECT_EQ(QApplication::clipboard()->text(), copy.copied);
        }
        // Copying changes no field.
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("12"));
        EXPECT_EQ(form->Edit2->text(), QStringLiteral("05"));
        EXPECT_EQ(form->Memo2->text(), QStringLiteral("Penkios šimtosios"));
    }
}

// The copies come from the menu that the field's context menu event shows, too.
TEST_F(CopyWholeNumberTest, ShownMenuOfAWordAreaOffersThem)
{
    typeText(form->Memo1, QStringLiteral("trys"));
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
    // sendEvent() returns once the event has been handled, so the menu has to be still open at
    // that point for the search below to find it.
    QApplication::sendEvent(form->Memo1->viewport(), &request);
    QMenu* shown = nullptr;
    // An open context menu is a window of its own, so it is looked for among the top-level
    // widgets.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<QMenu*>(window); candidate && candidate->isVisible())
            shown = candidate;
    ASSERT_NE(shown, nullptr);
    QAction* digits = action(*shown, "copy-whole-digits");
    ASSERT_NE(digits, nullptr);
    digits->trigger();
    shown->close();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3"));
}

// With no digits in either column the two actions stay in the menu but are disabled, so the test
// asks for both: found, and not enabled.
TEST_F(CopyWholeNumberTest, NothingToCopyWhenBothDigitFieldsAreEmpty)
{
    const std::unique_ptr<QMenu> menu = menuOf(form->Memo2);
    for (const char* name : {"copy-whole-words", "copy-whole-digits"}) {
        SCOPED_TRACE(name);
        const QAction* found = action(*menu, name);
        ASSERT_NE(found, nullptr);
        EXPECT_FALSE(found->isEnabled());
    }
}

// During the demonstration a copy takes what it shows, and the demonstration runs on.
TEST_F(CopyWholeNumberTest, CopyingLeavesTheDemonstrationRunning)
{
    // SetUp() stopped the demonstration in the first window, so a fresh one is needed. It is built
    // before the assignment destroys the old one, so both exist for a moment.
    form = std::make_unique<TForm1>();
    form->show();
    // Written by the program, not typed with key events; the check at the end shows that neither
    // this nor the copy disabled the timer.
    form->Edit1->writeText(QStringLiteral("4"));
    const std::unique_ptr<QMenu> menu = menuOf(form->Edit2);
    action(*menu, "copy-whole-words")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Keturi"));
    EXPECT_TRUE(form->Timer1->enabled());
}

} // namespace
} // namespace dervolis::ui::testing
