// SPDX-License-Identifier: MIT
// What a screen reader finds in the window: the four fields as editable texts
// with names and descriptions that say what each holds, the window's description
// of the number as a whole, the keyboard's way through the fields, and the
// partner field's new text after a conversion, read through the accessibility
// interface.
#include "window_fixture.h"

#include <QAccessible>
#include <QTest>
#include <vector>

namespace dervolis::ui::testing {
namespace {

using AccessibilityTest = WindowTest;

// The whole text of a field as a screen reader reads it.
QString accessibleText(QAccessibleInterface* field)
{
    QAccessibleTextInterface* text = field->textInterface();
    if (!text) return QStringLiteral("(no text interface)");
    return text->text(0, text->characterCount());
}

struct Described {
    Field field;
    QString name;
    std::vector<QString> descriptionSays; ///< phrases that the description holds
};

TEST_F(AccessibilityTest, EachFieldSaysWhatItHolds)
{
    const std::vector<Described> rows{
        {Field::Edit1,
         QStringLiteral("Integer part in digits"),
         {QStringLiteral("before the decimal comma"), QStringLiteral("at most 186"),
          QStringLiteral("words in the field below")}},
        {Field::Memo1,
         QStringLiteral("Integer part in words"),
         {QStringLiteral("integer part"), QStringLiteral("digits in the field above")}},
        {Field::Edit2,
         QStringLiteral("Fractional part in digits"),
         {QStringLiteral("after the decimal comma"), QStringLiteral("at most 185"),
          QStringLiteral("words in the field below")}},
        {Field::Memo2,
         QStringLiteral("Fractional part in words"),
         {QStringLiteral("after the decimal comma"), QStringLiteral("digits in the field above")}},
    };
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    for (const Described& row : rows) {
        QWidget* field = widget(*form, row.field);
        SCOPED_TRACE(field->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::EditableText);
        EXPECT_EQ(accessible->text(QAccessible::Name), row.name);
        const QString description = accessible->text(QAccessible::Description);
        for (const QString& phrase : row.descriptionSays)
            EXPECT_TRUE(description.contains(phrase))
                << phrase.toStdString() << " not in " << description.toStdString();
        EXPECT_EQ(accessible->parent(), window);
        EXPECT_GE(window->indexOfChild(accessible), 0);
        EXPECT_TRUE(accessible->state().focusable);
    }
}

// The comma is painted, not a widget: only the window's description tells that
// the columns are the two parts of one decimal number.
TEST_F(AccessibilityTest, TheWindowTellsThatItShowsOneDecimalNumber)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Dervolis"));
    const QString description = window->text(QAccessible::Description);
    for (const char* phrase : {"decimal number", "integer part on the left", "comma",
                               "fractional part on the right", "demonstration"})
        EXPECT_TRUE(description.contains(QLatin1String(phrase))) << phrase;
}

// Tab and Shift+Tab walk the fields in the order Edit1, Edit2, Memo1, Memo2 and
// back, and the focused field is the one that the accessibility interface reports.
TEST_F(AccessibilityTest, KeyboardFocusWalksTheFieldsInOrder)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const std::vector<Field> order{Field::Edit1, Field::Edit2, Field::Memo1, Field::Memo2};
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    widget(*form, Field::Edit1)->setFocus();
    for (std::size_t step = 1; step <= 2 * order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* expected = widget(*form, order[step % order.size()]);
        EXPECT_EQ(QApplication::focusWidget(), expected) << "after Tab " << step;
        QAccessibleInterface* focused = window->focusChild();
        EXPECT_EQ(focused ? focused->object() : nullptr, expected) << "after Tab " << step;
    }
    for (std::size_t step = 1; step <= order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(),
                  widget(*form, order[(2 * order.size() - step) % order.size()]))
            << "after Shift+Tab " << step;
    }
}

struct Conversion {
    const char* name;
    Field typedInto;
    QString typed;
    Field partner;
    QString partnerReads;
};

// What the conversion writes into the partner field is what a screen reader
// reads there. Each row types over the whole text of its field.
TEST_F(AccessibilityTest, AConversionsWriteReachesTheScreenReader)
{
    stopDemonstration();
    const std::vector<Conversion> rows{
        {"digits_to_integer_words", Field::Edit1, QStringLiteral("12"), Field::Memo1,
         QStringLiteral("Dvylika")},
        {"integer_words_to_digits", Field::Memo1, QStringLiteral("trys"), Field::Edit1,
         QStringLiteral("3")},
        {"digits_to_fraction_words", Field::Edit2, QStringLiteral("5"), Field::Memo2,
         QStringLiteral("Penkios dešimtosios")},
        {"fraction_words_to_digits", Field::Memo2, QStringLiteral("dvi šimtosios"), Field::Edit2,
         QStringLiteral("02")},
    };
    for (const Conversion& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* partner = widget(*form, row.partner);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(partner);
        ASSERT_NE(accessible, nullptr);
        QWidget* typedInto = widget(*form, row.typedInto);
        QTest::keyClick(typedInto, Qt::Key_A, Qt::ControlModifier);
        typeText(typedInto, row.typed);
        EXPECT_EQ(accessible->text(QAccessible::Value), row.partnerReads);
        EXPECT_EQ(accessibleText(accessible), row.partnerReads);
    }
}

} // namespace
} // namespace dervolis::ui::testing
