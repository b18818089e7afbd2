// SPDX-License-Identifier: MIT
// Decimal numbers typed and pasted as people write them: ',' and '.' in the
// integer digit field go on to the fraction digit field; a written number pasted
// into either digit field fills both; whatever is refused says why in a note at
// the field, and the fields keep what they held.
#include "convert/to_words.h"
#include "language_rows.h"
#include "numbers/written_number.h"
#include "ui/number_paste.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTestEventList>
#include <QToolTip>
#include <string>
#include <vector>

namespace dervolis::ui::testing {
namespace {

class DecimalEntryTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        stopDemonstration();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        QToolTip::hideText();
        WindowTest::TearDown();
    }

    // Each digit field shows its words below it.
    void expectColumnsInStep()
    {
        EXPECT_EQ(form->Memo1->text(),
                  QString::fromStdString(convert::keistiiteksta(form->Edit1->text().toStdString(),
                                                                convert::Mode::Integer)));
        EXPECT_EQ(form->Memo2->text(),
                  QString::fromStdString(convert::keistiiteksta(form->Edit2->text().toStdString(),
                                                                convert::Mode::Fraction)));
    }

    // The note shown now, or "" when none shows.
    static QString note() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
};

TEST_F(DecimalEntryTest, CommaOrPointInTheIntegerDigitsGoesOnToTheFraction)
{
    for (const char* separator : {",", "."}) {
        SCOPED_TRACE(separator);
        form->Edit1->writeText({});
        form->Edit2->writeText(QStringLiteral("7"));
        form->Edit2->home(false); // the caret goes to the end all the same
        form->Edit1->setFocus();
        QTestEventList events;
        events.addKeyClicks(QStringLiteral("12") + QLatin1String(separator));
        events.simulate(form->Edit1);
        EXPECT_EQ(QApplication::focusWidget(), form->Edit2);
        typeText(QApplication::focusWidget(), QStringLiteral("05"));
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("12"));
        EXPECT_EQ(form->Edit2->text(), QStringLiteral("705"));
        EXPECT_EQ(note(), QString());
        expectColumnsInStep();
    }
}

TEST_F(DecimalEntryTest, RefusedKeysSayWhyAndLoseNothing)
{
    const struct {
        const char* name;
        Field field;
        QString before;
        QString typed;
        QString says;
    } rows[] = {
        {"letter_in_the_integer_digits", Field::Edit1, QStringLiteral("12"), QStringLiteral("a"),
         QStringLiteral("Only digits can be typed here")},
        {"comma_in_the_fraction_digits", Field::Edit2, QStringLiteral("5"), QStringLiteral(","),
         QStringLiteral("Only digits can be typed here")},
        {"minus_in_the_integer_digits", Field::Edit1, QStringLiteral("3"), QStringLiteral("-"),
         QStringLiteral("Only digits can be typed here")},
        {"digit_past_186", Field::Edit1, QString(186, u'4'), QStringLiteral("4"),
         QStringLiteral("At most 186 digits fit here")},
        {"digit_past_185", Field::Edit2, QString(185, u'4'), QStringLiteral("4"),
         QStringLiteral("At most 185 digits fit here")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QToolTip::hideText();
        auto* field = static_cast<EditControl*>(widget(*form, row.field));
        field->writeText(row.before);
        field->setFocus();
        field->end(false);
        typeText(field, row.typed);
        EXPECT_EQ(field->text(), row.before);
        EXPECT_EQ(note(), row.says);
    }
}

TEST_F(DecimalEntryTest, PastedNumbersFillTheDigitFields)
{
    const QString tooLong = QString(200, u'9');
    const struct {
        const char* name;
        Field into;
        QString pasted;
        QString edit1, edit2; ///< after the paste, which starts from "9" and "8"
        QString says;         ///< the note, "" for none
    } rows[] = {
        {"grouped_with_a_comma", Field::Edit1, QStringLiteral("1 234,56"), "1234", "56", ""},
        {"grouped_with_a_comma_into_the_fraction", Field::Edit2, QStringLiteral("1 234,56"), "1234",
         "56", ""},
        {"no_break_space_and_a_point", Field::Edit2, QStringLiteral("1\u00a0000.5"), "1000", "5",
         ""},
        {"digits_go_where_they_are_put", Field::Edit1, QStringLiteral("12"), "912", "8", ""},
        {"digits_into_the_fraction", Field::Edit2, QStringLiteral("12"), "9", "812", ""},
        {"fraction_only", Field::Edit1, QStringLiteral(",5"), "", "5", ""},
        {"no_fraction_digits_empty_the_fraction", Field::Edit2, QStringLiteral("12,"), "12", "",
         ""},
        {"grouped_without_a_separator_go_where_put", Field::Edit2, QStringLiteral("1 234"), "9",
         "81234", ""},
        {"blanks_around_digits", Field::Edit1, QStringLiteral(" 7\n"), "97", "8", ""},
        {"minus_refused", Field::Edit1, QStringLiteral("-5"), "9", "8",
         "No sign here: the digit fields hold a number without + or −"},
        {"plus_refused", Field::Edit2, QStringLiteral("+1,5"), "9", "8",
         "No sign here: the digit fields hold a number without + or −"},
        {"200_digits_refused", Field::Edit1, tooLong, "9", "8", "At most 186 digits fit here"},
        {"200_fraction_digits_refused", Field::Edit1, QStringLiteral("1,") + tooLong, "9", "8",
         "At most 185 digits fit here"},
        {"186_digits_and_a_fraction", Field::Edit2, QString(186, u'1') + QStringLiteral(",25"),
         QString(186, u'1'), "25", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QToolTip::hideText();
        form->Edit1->writeText(QStringLiteral("9"));
        form->Edit2->writeText(QStringLiteral("8"));
        QWidget* field = widget(*form, row.into);
        field->setFocus();
        static_cast<EditControl*>(field)->end(false);
        paste(field, row.pasted);
        EXPECT_EQ(form->Edit1->text(), row.edit1);
        EXPECT_EQ(form->Edit2->text(), row.edit2);
        EXPECT_EQ(note(), row.says);
        expectColumnsInStep();
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
}

// Text that is no written number is refused with the reader's own message.
TEST_F(DecimalEntryTest, TextThatIsNoNumberIsRefusedWithTheReadersMessage)
{
    for (const QString& pasted : {QStringLiteral("12a"), QStringLiteral("1,2,3"),
                                  QStringLiteral("penki"), QStringLiteral("1 23,4")}) {
        SCOPED_TRACE(pasted.toStdString());
        QToolTip::hideText();
        form->Edit1->writeText(QStringLiteral("9"));
        paste(form->Edit1, pasted);
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("9"));
        EXPECT_TRUE(note().contains(pasted.left(3))) << note().toStdString();
    }
}

// Each kind of fault in pasted text has its note: the text, what is wrong and where.
TEST_F(DecimalEntryTest, TextThatIsNoNumberSaysWhatIsWrongAndWhere)
{
    for (const RefusedPaste& row : refusedPastes()) {
        SCOPED_TRACE(row.name);
        QToolTip::hideText();
        form->Edit1->writeText(QStringLiteral("9"));
        paste(form->Edit1, row.pasted);
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("9"));
        EXPECT_EQ(note(), row.english);
    }
}

// In English the window words a refusal as the reader's own message does, byte
// for byte, also for bytes that are not UTF-8, which no paste can bring.
TEST(EnglishRefusalNote, IsTheReadersMessage)
{
    std::vector<std::string> texts{"12\xFF", "5\xE2\x82",
                                   "\xAC"
                                   "5"};
    for (const RefusedPaste& row : refusedPastes())
        texts.push_back(row.pasted.toStdString());
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        try {
            numbers::readWrittenNumber(text);
            ADD_FAILURE() << "accepted";
        } catch (const numbers::WrittenNumberError& error) {
            EXPECT_EQ(refusalNote(error.refusal()), QString::fromUtf8(error.what()));
        }
    }
}

// The context menu's Paste and a drop from elsewhere read the number as Ctrl+V does.
TEST_F(DecimalEntryTest, ContextMenuPasteAndDropFillBothFields)
{
    QApplication::clipboard()->setText(QStringLiteral("3,25"));
    // The field's own menu, as its context menu event shows it.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(form->Edit2, &request);
    QMenu* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<QMenu*>(window); candidate && candidate->isVisible())
            shown = candidate;
    ASSERT_NE(shown, nullptr);
    bool pasted = false;
    for (QAction* action : shown->actions())
        if (action->text().startsWith(QStringLiteral("&Paste"))) {
            action->trigger();
            pasted = true;
        }
    shown->close();
    ASSERT_TRUE(pasted);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("3"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("25"));

    QMimeData data;
    data.setText(QStringLiteral("40.5"));
    const QPoint at(5, form->Edit1->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Edit1, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Edit1, &drop);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("40"));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("5"));
    expectColumnsInStep();
}

// A drop into a digit field, as when words are dragged from a word area: the
// field's answer to the drop (accepted, and with which action) decides whether
// the drag's source deletes what was dragged.
TEST_F(DecimalEntryTest, RefusedDropKeepsTheDraggedTextAndSaysWhy)
{
    const QString signNote =
        QStringLiteral("No sign here: the digit fields hold a number without + or −");
    const struct {
        const char* name;
        Field into;
        QString holds; ///< the field's text before the drop; the other digit field holds "8"
        QString dropped;
        bool taken;
        QString edit1, edit2; ///< after the drop
        QString says;         ///< the note, "" for none
    } rows[] = {
        {"words_into_the_integer_digits", Field::Edit1, "9", QStringLiteral("Vienas"), false, "9",
         "8", QStringLiteral("\"Vienas\": 'V' at column 1 is not a digit")},
        {"sign_into_the_fraction_digits", Field::Edit2, "9", QStringLiteral("-5"), false, "8", "9",
         signNote},
        {"too_many_digits", Field::Edit1, "9", QString(200, u'7'), false, "9", "8",
         QStringLiteral("At most 186 digits fit here")},
        {"one_digit_past_what_the_field_holds", Field::Edit2, QString(185, u'4'),
         QStringLiteral("1"), false, "8", QString(185, u'4'),
         QStringLiteral("At most 185 digits fit here")},
        {"digits_taken", Field::Edit2, "9", QStringLiteral("12"), true, "8", "912", ""},
        {"written_number_taken", Field::Edit1, "9", QStringLiteral("3,25"), true, "3", "25", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QToolTip::hideText();
        auto* field = static_cast<EditControl*>(widget(*form, row.into));
        EditControl* other = field == form->Edit1 ? form->Edit2 : form->Edit1;
        field->writeText(row.holds);
        other->writeText(QStringLiteral("8"));
        form->Memo1->setFocus(); // where the drag starts
        const QImage before = field->grab().toImage();

        QMimeData data;
        data.setText(row.dropped);
        const QPoint at(field->width() - 3, field->height() / 2); // behind the text
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        // Qt ends a drag of its own with a mouse release after the drop.
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, at);

        EXPECT_EQ(drop.isAccepted(), row.taken);
        EXPECT_EQ(drop.dropAction() != Qt::IgnoreAction, row.taken);
        EXPECT_EQ(form->Edit1->text(), row.edit1);
        EXPECT_EQ(form->Edit2->text(), row.edit2);
        expectColumnsInStep();
        if (row.says.isEmpty()) {
            QTest::qWait(300);
            EXPECT_EQ(note(), QString());
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return note() == row.says; }, 2000))
                << note().toStdString();
            QTest::qWait(50);
            EXPECT_EQ(note(), row.says); // the release ending the drag has not hidden it
        }
        if (!row.taken) { // no drop caret is left behind in the field
            EXPECT_EQ(field->grab().toImage(), before);
        }
    }
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
}

} // namespace
} // namespace dervolis::ui::testing
