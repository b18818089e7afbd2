// SPDX-License-Identifier: MIT
// The window as it opens: caption, size, layout, colours, fonts, the painted
// separator, and the layout after resizing.
#include "window_fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QTest>

namespace dervolis::ui::testing {
namespace {

using WindowLayoutTest = WindowTest;

struct Geometry {
    int width;
    int height;
};

// Places the fields where they must be for a window of the given size.
void expectLayout(const TForm1& form, Geometry size)
{
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    // A failed ASSERT leaves this helper only, not the test that called it; it spares the reader a
    // row of follow-on failures from a wrong size.
    ASSERT_EQ(form.width(), size.width);
    ASSERT_EQ(form.height(), size.height);
    const int half = size.width / 2;
    const int editHeight = form.Edit1->height();
    // The digit fields start 5 pixels from the top, and another 5 separate them from the word
    // areas, which end 5 above the bottom edge.
    const int memoTop = 5 + editHeight + 5;
    const QRect left(5, 5, half - ILG / 2 - 5, editHeight);
    // Takes what the halving leaves over. If ILG were 20, a width of 701 would give a left column
    // of 350 - 10 - 5 = 335 and a right one starting at 360 with 701 - 360 - 5 = 336.
    const QRect right(half + ILG / 2, 5, size.width - (half + ILG / 2) - 5, editHeight);
    EXPECT_EQ(form.Edit1->geometry(), left);
    EXPECT_EQ(form.Edit2->geometry(), right);
    EXPECT_EQ(form.Memo1->geometry(), QRect(5, memoTop, left.width(), size.height - 5 - memoTop));
    EXPECT_EQ(form.Memo2->geometry(),
              QRect(right.x(), memoTop, right.width(), size.height - 5 - memoTop));
}

void resizeTo(TForm1& form, Geometry size)
{
    form.resize(size.width, size.height);
    // Lets pending events from the resize be handled before a caller reads any geometry.
    QCoreApplication::processEvents();
}

TEST_F(WindowLayoutTest, OpensAsDesigned)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Dervolis"));
    EXPECT_EQ(form->minimumSize(), QSize(200, 160));
    expectLayout(*form, {700, 400});
    EXPECT_EQ(form->Edit1->height(), form->Edit1->sizeHint().height());

    const QRect desktop = form->screen()->availableGeometry();
    // The centre of a QRect is rounded to whole pixels, so windows and screens of odd and even
    // size can differ by one.
    EXPECT_LE(std::abs(form->frameGeometry().center().x() - desktop.center().x()), 1);
    EXPECT_LE(std::abs(form->frameGeometry().center().y() - desktop.center().y()), 1);

    EXPECT_EQ(form->Edit1->lengthLimit(), 186);
    EXPECT_EQ(form->Edit2->lengthLimit(), 185);
}

// The measured separator sets the gap; an odd width makes the right column wider.
TEST_F(WindowLayoutTest, KeepsTheColumnsAboutTheSeparatorWhenResized)
{
    // With either measure at zero, the layout checks below would still agree with themselves
    // although there was no gap, so both are checked first.
    ASSERT_GT(ILG, 0);
    ASSERT_GT(AUKST, 0);
    EXPECT_EQ(form->Edit1->width(), 350 - ILG / 2 - 5);

    resizeTo(*form, {701, 400});
    expectLayout(*form, {701, 400});
    EXPECT_EQ(form->Edit2->width() - form->Edit1->width(), 1);

    resizeTo(*form, {200, 160});
    expectLayout(*form, {200, 160});
    // Half of 200 less the margin of 5 leaves 95, before half the separator is taken off.
    EXPECT_EQ(form->Edit1->width(), 95 - ILG / 2);

    // Smaller than the minimum size, so the window is expected to stop at 200x160.
    resizeTo(*form, {120, 90});
    expectLayout(*form, {200, 160});

    resizeTo(*form, {900, 650});
    expectLayout(*form, {900, 650});
}

TEST_F(WindowLayoutTest, ColoursAndFonts)
{
    EXPECT_EQ(form->color(), QColor(165, 197, 228));
    EXPECT_EQ(form->canvas().brushColor(), QColor(165, 197, 228));
    for (const QWidget* field : std::initializer_list<const QWidget*>{form->Edit1, form->Edit2,
                                                                      form->Memo1, form->Memo2}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(185, 209, 234));
        EXPECT_EQ(field->font().pixelSize(), 16);
        EXPECT_EQ(field->font().family(), QApplication::font().family());
        // family() gives the font that was asked for, QFontInfo the one that is really used, so
        // both are compared.
        EXPECT_EQ(QFontInfo(field->font()).family(), QFontInfo(QApplication::font()).family());
    }
    // The separator's font is sized in points, while the fields' font is sized in pixels.
    EXPECT_EQ(form->canvas().font().pointSize(), 30);
    EXPECT_TRUE(form->canvas().font().bold());
    EXPECT_EQ(form->canvas().font().family(), QApplication::font().family());
}

TEST_F(WindowLayoutTest, TabOrderRunsThroughTheFourFields)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Edit1->setFocus();
    // Begins with the field after Edit1 and ends on Edit1, so the step from the last field back to
    // the first is covered too.
    const std::vector<QWidget*> order{form->Edit2, form->Memo1, form->Memo2, form->Edit1};
    for (QWidget* next : order) {
        // The key goes to whichever widget has the focus now, so one wrong step can make the later
        // ones fail as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// The program's icon, from the desktop theme or else built in: drawn, not empty. It
// comes once the window has been painted for the first time, for the window and the
// program's other windows alike.
TEST(ProgramIconTest, ComesOnceTheWindowIsPainted)
{
    QApplication::setWindowIcon(QIcon()); // as at start, whatever windows came before
    TForm1 window;
    EXPECT_TRUE(window.windowIcon().isNull());
    bool painted = false;
    bool iconAtFirstPaint = false;
    QObject::connect(&window, &Form::painted, [&] {
        // Only the first paint counts; later ones may come when the icon is already there.
        if (!painted) iconAtFirstPaint = !window.windowIcon().isNull();
        painted = true;
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&painted] { return painted; }));
    EXPECT_FALSE(iconAtFirstPaint);
    // The icon comes some time after the first paint, so the event loop has to run until it is
    // set.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.windowIcon().isNull(); }));
    EXPECT_FALSE(QApplication::windowIcon().isNull());

    const QIcon icon = window.windowIcon();
    const QImage image = icon.pixmap(64).toImage();
    ASSERT_FALSE(image.isNull());
    // Counts the pixels that are not fully transparent. An image of 64x64 has 4096 pixels, so more
    // than 1024 must be drawn.
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_GT(drawn, image.width() * image.height() / 4);
}

TEST_F(WindowLayoutTest, CtrlQClosesTheWindowFromAnyField)
{
    for (const Field field : {Field::Edit1, Field::Memo2}) {
        // Each round needs a new window, because the key closes the one it is sent to.
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QWidget* target = widget(*form, field);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        // Closing hides the window but must not delete it: `form` still owns it, is asked here,
        // and destroys it later.
        EXPECT_FALSE(form->isVisible()) << target->objectName().toStdString();
    }
}

// Upper comma: its cell centred on the digit fields. Lower comma: its cell
// ending at the middle of the word areas.
TEST_F(WindowLayoutTest, PaintsTheSeparatorTwice)
{
    // The opening size, an odd width that cannot be halved evenly, and the minimum size, where the
    // columns are narrowest.
    for (const Geometry size : {Geometry{700, 400}, Geometry{701, 400}, Geometry{200, 160}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        resizeTo(*form, size);
        const QImage image = form->grab().toImage();
        // Also fails the test by itself when ink lies in the gap outside both cells, so the checks
        // below need only ask that each cell has some.
        const SeparatorInk ink = separatorInk(*form, image);
        EXPECT_FALSE(ink.upper.isEmpty());
        EXPECT_FALSE(ink.lower.isEmpty());
        EXPECT_EQ(image.pixelColor(size.width / 2 - ILG / 2, 1), QColor(165, 197, 228));
    }
}

} // namespace
} // namespace dervolis::ui::testing
