// SPDX-License-Identifier: MIT
// The automatic demonstration, driven tick by tick: its pauses, its typing of
// digits and of whole letters, its draws, a whole cycle, and its end.
#include "convert/to_words.h"
#include "window_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <algorithm>
#include <deque>
#include <set>

namespace dervolis::ui::testing {
namespace {

class DemonstrationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Ticks of the real timer while the window was shown are forgotten: from
        // here on only the test ticks.
        form->demo = Demonstration{};
        form->demo.seed(20240611);
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            form->Timer1Timer();
    }

    /// Draws come from `values` in turn; each must lie in the range asked for.
    void script(std::deque<int> values)
    {
        form->demo.source = [queue = std::move(values)](int a, int b) mutable {
            EXPECT_FALSE(queue.empty()) << "no scripted draw left for " << a << ".." << b;
            if (queue.empty()) return a;
            const int value = queue.front();
            queue.pop_front();
            EXPECT_TRUE(value >= a && value < b) << value << " outside " << a << ".." << b;
            return value;
        };
    }

    QString words(const QString& digits, convert::Mode mode) const
    {
        return QString::fromStdString(convert::keistiiteksta(digits.toStdString(), mode));
    }

    struct Fields {
        QString edit1, memo1, edit2, memo2;
        friend bool operator==(const Fields&, const Fields&) = default;
        friend void PrintTo(const Fields& f, std::ostream* out)
        {
            for (const QString* text : {&f.edit1, &f.memo1, &f.edit2, &f.memo2}) {
                ::PrintTo(*text, out);
                *out << ' ';
            }
        }
    };
    Fields fields() const
    {
        return {form->Edit1->text(), form->Memo1->text(), form->Edit2->text(), form->Memo2->text()};
    }
};

// Typing steps of a word text: each letter (two-byte ones once) and each space.
int steps(const std::string& text)
{
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += letterLength(text.substr(at)))
        ++count;
    return count;
}

int spaces(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), ' '));
}

TEST_F(DemonstrationTest, WaitsThirtyTicksThenTypesTheFirstDigit)
{
    tick(30);
    EXPECT_EQ(fields(), Fields{});
    EXPECT_EQ(form->demo.AUTO, 1);
    tick();
    const QString digit = form->Edit1->text();
    ASSERT_EQ(digit.size(), 1);
    EXPECT_TRUE(digit >= QStringLiteral("1") && digit <= QStringLiteral("9"))
        << digit.toStdString();
    EXPECT_EQ(form->Memo1->text(), words(digit, convert::Mode::Integer));
    EXPECT_EQ(form->focusWidget(), form->Edit1);
    EXPECT_EQ(form->Edit1->cursorPosition(), 1);
    EXPECT_EQ(form->demo.AUTO, 2);
}

// One digit every 11 ticks, from the last integer digit on into the fraction too.
TEST_F(DemonstrationTest, TypesADigitEveryElevenTicksIntoBothFields)
{
    tick(31);
    std::vector<int> changes{0};
    QString edit1 = form->Edit1->text();
    QString edit2;
    for (int t = 1; form->demo.AUTO != 5; ++t) {
        ASSERT_LT(t, 1000);
        tick();
        if (form->Edit1->text() == edit1 && form->Edit2->text() == edit2) continue;
        changes.push_back(t);
        const bool integer = form->Edit2->text().isEmpty();
        EditControl* field = integer ? form->Edit1 : form->Edit2;
        MemoControl* memo = integer ? form->Memo1 : form->Memo2;
        EXPECT_EQ(field->text().size(), (integer ? edit1 : edit2).size() + 1);
        EXPECT_TRUE(field->text().startsWith(integer ? edit1 : edit2));
        EXPECT_EQ(field->cursorPosition(), field->text().size());
        EXPECT_EQ(form->focusWidget(), field);
        EXPECT_EQ(memo->text(),
                  words(field->text(), integer ? convert::Mode::Integer : convert::Mode::Fraction));
        edit1 = form->Edit1->text();
        edit2 = form->Edit2->text();
    }
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_EQ(changes[i] - changes[i - 1], 11) << "digit " << i + 1;
    EXPECT_EQ(static_cast<qsizetype>(changes.size()), edit1.size() + edit2.size());
    EXPECT_FALSE(edit1.startsWith(u'0'));
    EXPECT_FALSE(edit2.endsWith(u'0'));
    EXPECT_EQ(form->demo.LAIKAS, -30);
}

// 6000 as words: "Šeši" goes in four steps, the digits appear only with the last;
// a letter a tick, and the next letter 26 ticks after a space.
TEST_F(DemonstrationTest, TypesWholeLettersAndPausesAfterASpace)
{
    form->demo.AUTO = 5;
    form->demo.LAIKAS = 0;
    script({4, 6, 0, 0, 0});
    const QString typed[] = {"Š", "Še", "Šeš", "Šeši"};
    const QString digits[] = {"", "", "", "6"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        tick();
        EXPECT_EQ(form->Memo1->text(), typed[i]);
        EXPECT_EQ(form->Edit1->text(), digits[i]);
        EXPECT_TRUE(form->Memo1->textCursor().atEnd());
        EXPECT_EQ(form->focusWidget(), form->Memo1);
    }
    EXPECT_EQ(form->demo.AUTDERVOLIS, " tūkstančiai");
    tick();
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Šeši "));
    tick(25);
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Šeši "));
    tick();
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Šeši t"));
    tick();
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Šeši tū"));
    tick(9);
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Šeši tūkstančiai"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("6000"));
    EXPECT_EQ(form->demo.AUTO, 6);
    tick();
    EXPECT_EQ(form->demo.AUTO, 7);
    EXPECT_EQ(form->demo.LAIKAS, -30);
}

// The seeded generator: both ends of both ranges, never a leading or trailing zero.
TEST_F(DemonstrationTest, DrawsFourToEighteenAndFourToSeventeenDigits)
{
    Demonstration& d = form->demo;
    std::set<std::size_t> integerLengths, fractionLengths;
    for (int i = 0; i < 3000; ++i) {
        d.AUTDERVOLIS.clear();
        d.drawInteger();
        integerLengths.insert(d.AUTDERVOLIS.size());
        ASSERT_NE(d.AUTDERVOLIS.front(), '0') << d.AUTDERVOLIS;
        d.AUTDERVOLIS.clear();
        d.drawFraction();
        fractionLengths.insert(d.AUTDERVOLIS.size());
        ASSERT_NE(d.AUTDERVOLIS.back(), '0') << d.AUTDERVOLIS;
        ASSERT_EQ(d.AUTDERVOLIS.find_first_not_of("0123456789"), std::string::npos);
    }
    EXPECT_EQ(*integerLengths.begin(), 4u);
    EXPECT_EQ(*integerLengths.rbegin(), 18u);
    EXPECT_EQ(integerLengths.size(), 15u);
    EXPECT_EQ(*fractionLengths.begin(), 4u);
    EXPECT_EQ(*fractionLengths.rbegin(), 17u);
    EXPECT_EQ(fractionLengths.size(), 14u);
}

// A seeded run: the cycle's length by its formula, the number that the four
// fields show at its end for 30 ticks, and what the next tick changes.
TEST_F(DemonstrationTest, WholeCycleTakesTheTicksOfItsFormula)
{
    tick(31); // the first integer digit
    int ticks = 0;
    qsizetype a = 0, b = 0;
    std::string integerWords, fractionWords;
    while (!(form->demo.AUTO == 1 && form->demo.LAIKAS == -30)) {
        ASSERT_LT(ticks, 5000);
        const std::uint8_t before = form->demo.AUTO;
        tick();
        ++ticks;
        if (before == 4 && form->demo.AUTO == 5) {
            a = form->Edit1->text().size();
            b = form->Edit2->text().size();
        }
        if (before == 5 && form->demo.AUTO == 6)
            integerWords = form->demo.AUTDERVOLIS2 + form->demo.AUTDERVOLIS;
        if (before == 7 && form->demo.AUTO == 8)
            fractionWords = form->demo.AUTDERVOLIS2 + form->demo.AUTDERVOLIS;
    }
    const Fields end = fields();
    EXPECT_EQ(end.memo1.toStdString(), integerWords);
    EXPECT_EQ(end.memo2.toStdString(), fractionWords);
    EXPECT_EQ(end.memo1, words(end.edit1, convert::Mode::Integer));
    EXPECT_EQ(end.memo2, words(end.edit2, convert::Mode::Fraction));
    tick(30);
    ticks += 30;
    EXPECT_EQ(fields(), end);

    tick();
    ++ticks;
    EXPECT_EQ(form->Edit2->text(), QString());
    EXPECT_EQ(form->Memo2->text(), QString());
    ASSERT_EQ(form->Edit1->text().size(), 1);
    EXPECT_EQ(form->Memo1->text(), words(form->Edit1->text(), convert::Mode::Integer));

    const int c = steps(integerWords), d = steps(fractionWords);
    const int s = spaces(integerWords), t = spaces(fractionWords);
    EXPECT_EQ(ticks, 11 * (a + b) + c + d + 25 * (s + t) + 93)
        << "a=" << a << " b=" << b << " c=" << c << " d=" << d << " s=" << s << " t=" << t;
}

TEST_F(DemonstrationTest, ClickOutsideTheFieldsStopsItForGood)
{
    tick(31 + 22);
    ASSERT_EQ(form->Edit1->text().size(), 3);
    const QPoint surface(form->width() / 2, 2);
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, surface);
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(fields(), Fields{});
    form->Edit2->writeText(QStringLiteral("5"));
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, surface);
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(form->Memo2->text(), QStringLiteral("Penkios dešimtosios"));
}

TEST_F(DemonstrationTest, KeyPressStopsItAndItsCharacterLands)
{
    tick(31 + 11);
    ASSERT_EQ(form->Edit1->text().size(), 2);
    typeText(form->Edit1, QStringLiteral("5"));
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("5"));
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Penki"));
    EXPECT_EQ(form->Edit2->text(), QString());
    EXPECT_EQ(form->Memo2->text(), QString());
}

// Text that an input method composes (a dead key, a compose sequence) comes as an
// input method event, not a key press; starting or ending a composition in a
// field stops the demonstration all the same, so that no tick overwrites it.
TEST_F(DemonstrationTest, TextFromAnInputMethodStopsItAndLands)
{
    const struct {
        const char* name;
        Field into;
        QString preedit, commit;
        Fields after;
    } rows[] = {
        {"digit_committed", Field::Edit1, {}, QStringLiteral("5"), {"5", "Penki", "", ""}},
        {"words_committed", Field::Memo1, {}, QStringLiteral("Šeši"), {"6", "Šeši", "", ""}},
        {"letter_being_composed", Field::Memo2, QStringLiteral("š"), {}, {"", "", "", ""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        form = std::make_unique<TForm1>();
        form->show();
        form->demo = Demonstration{};
        form->demo.seed(20240611);
        tick(31 + 11);
        ASSERT_EQ(form->Edit1->text().size(), 2);
        QWidget* field = widget(*form, row.into);
        field->setFocus();
        QInputMethodEvent composed(row.preedit, {});
        if (!row.commit.isEmpty()) composed.setCommitString(row.commit);
        QApplication::sendEvent(field, &composed);
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_EQ(fields(), row.after);
    }
}

// "790" and "79" have the same words, so typing the "0" wrote nothing; the stop
// that empties Memo2 still empties Edit2 with it.
TEST_F(DemonstrationTest, StopJustAfterTheZeroOf790EmptiesTheDigitsToo)
{
    form->demo.AUTO = 3;
    form->demo.LAIKAS = 0;
    script({5, 7, 9, 0, 1, 2});
    tick(1 + 11 + 11);
    ASSERT_EQ(form->Edit2->text(), QStringLiteral("790"));
    ASSERT_EQ(flags(*form), "");
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(form->width() / 2, 2));
    EXPECT_EQ(fields(), (Fields{"", "", "", ""}));
    EXPECT_EQ(flags(*form), "");
}

} // namespace
} // namespace dervolis::ui::testing
