// SPDX-License-Identifier: MIT
// The window under a dark desktop palette: its fields and its own surface keep
// their light colours, so their text stays dark, selections stay readable, and
// the field with the focus is framed so that it can be told from the others.
#include "ui/focus_frame.h"
#include "window_fixture.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <cmath>

namespace dervolis::ui::testing {
namespace {

// Contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop theme: light text on dark backgrounds, a light selection.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(235, 235, 235));
    p.setColor(QPalette::Button, QColor(50, 50, 50));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(200, 220, 255));
    p.setColor(QPalette::HighlightedText, QColor(240, 240, 240));
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return p;
}

class DarkThemeTest : public WindowTest {
protected:
    void SetUp() override
    {
        previousPalette_ = QApplication::palette();
        QApplication::setPalette(darkPalette());
        WindowTest::SetUp();
        stopDemonstration();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setPalette(previousPalette_);
    }

    QList<QWidget*> fields() const { return {form->Edit1, form->Edit2, form->Memo1, form->Memo2}; }

    // The field's rectangle in a picture of the whole window.
    QImage picture(const QWidget* field) const
    {
        return form->grab().toImage().copy(
            QRect(field->mapTo(form.get(), QPoint()), field->size()));
    }

private:
    QPalette previousPalette_;
};

// The darkest pixel in `image` inside `area` (the whole image when empty).
int darkest(const QImage& image, QRect area = {})
{
    if (area.isEmpty()) area = image.rect();
    int gray = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            gray = std::min(gray, qGray(image.pixel(x, y)));
    return gray;
}

TEST_F(DarkThemeTest, TextIsDarkOnTheLightFieldsAndWindow)
{
    for (QWidget* field : fields()) {
        SCOPED_TRACE(field->objectName().toStdString());
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette& p = field->palette();
            EXPECT_GE(contrast(p.color(group, QPalette::Text), p.color(group, QPalette::Base)),
                      7.0);
            EXPECT_GE(contrast(p.color(group, QPalette::HighlightedText),
                               p.color(group, QPalette::Highlight)),
                      4.5);
            EXPECT_GE(contrast(p.color(group, QPalette::Highlight), p.color(group, QPalette::Base)),
                      3.0)
                << "a selection must show against the field";
        }
    }
    EXPECT_GE(contrast(form->palette().color(QPalette::WindowText), form->color()), 7.0);
}

// What is painted, not only what the palette says: the digits and the words are
// drawn in dark ink, and so are the two separators.
TEST_F(DarkThemeTest, TypedTextAndTheSeparatorsArePaintedDark)
{
    typeText(form->Edit1, QStringLiteral("8"));
    typeText(form->Edit2, QStringLiteral("8"));
    form->setFocus(); // no focus frame over the fields' text
    for (QWidget* field : fields()) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QImage image = picture(field);
        // Inside the border, where only the field's colour and its text are.
        EXPECT_LT(darkest(image, image.rect().adjusted(4, 4, -4, -4)), 60);
    }
    const SeparatorInk ink = separatorInk(*form, form->grab().toImage());
    EXPECT_FALSE(ink.upper.isEmpty());
    EXPECT_FALSE(ink.lower.isEmpty());
}

TEST_F(DarkThemeTest, SelectedTextShowsInTheSelectionColour)
{
    typeText(form->Edit1, QStringLiteral("888"));
    form->Edit1->setFocus();
    form->Edit1->selectAll();
    const QImage image = picture(form->Edit1);
    int selected = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            selected += image.pixelColor(x, y) == kFocusFrameColor;
    // More than the focus frame alone: the selection's background.
    const int frame = 2 * kFocusFrameWidth * (image.width() + image.height());
    EXPECT_GT(selected, frame + 40);
}

// The field with the focus has a frame of the focus colour on its edge; the
// others have none.
TEST_F(DarkThemeTest, TheFocusedFieldIsFramed)
{
    for (QWidget* focused : fields()) {
        SCOPED_TRACE(focused->objectName().toStdString());
        focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        for (QWidget* field : fields()) {
            SCOPED_TRACE("looking at " + field->objectName().toStdString());
            const QImage image = picture(field);
            int onEdge = 0;
            for (int x = 0; x < image.width(); ++x)
                for (const int y : {0, 1, image.height() - 2, image.height() - 1})
                    onEdge += image.pixelColor(x, y) == kFocusFrameColor;
            for (int y = 0; y < image.height(); ++y)
                for (const int x : {0, 1, image.width() - 2, image.width() - 1})
                    onEdge += image.pixelColor(x, y) == kFocusFrameColor;
            const int edge = 4 * (image.width() + image.height());
            if (field == focused)
                EXPECT_GE(onEdge, edge - 16);
            else
                EXPECT_LT(onEdge, edge / 4);
        }
    }
    EXPECT_GE(contrast(kFocusFrameColor, form->Memo1->palette().color(QPalette::Base)), 3.0);
    EXPECT_GE(contrast(kFocusFrameColor, form->color()), 3.0);
}

// Empty fields say what goes where, in a colour lighter than the text's that still
// reads on the field's colour; drawn so, not only set in the palette.
void expectMutedPlaceholders(TForm1& window)
{
    window.setFocus(); // no focus frame over the fields
    const QImage image = window.grab().toImage();
    for (QWidget* field :
         {static_cast<QWidget*>(window.Edit1), static_cast<QWidget*>(window.Edit2),
          static_cast<QWidget*>(window.Memo1), static_cast<QWidget*>(window.Memo2)}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const bool digits = qobject_cast<EditControl*>(field) != nullptr;
        EXPECT_EQ(field->property("placeholderText").toString(),
                  digits ? QStringLiteral("Digits") : QStringLiteral("Words"));
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette& p = field->palette();
            const double muted =
                contrast(p.color(group, QPalette::PlaceholderText), p.color(group, QPalette::Base));
            EXPECT_GE(muted, 4.5);
            EXPECT_LT(muted,
                      contrast(p.color(group, QPalette::Text), p.color(group, QPalette::Base)));
        }
        const QRect inside =
            QRect(field->mapTo(&window, QPoint()), field->size()).adjusted(4, 4, -4, -4);
        const int ink = darkest(image, inside);
        const int placeholder = qGray(field->palette().color(QPalette::PlaceholderText).rgb());
        EXPECT_LE(ink, placeholder + 10) << "the placeholder is drawn";
        EXPECT_GE(ink, placeholder - 30) << "in its own colour, not the text's";
    }
}

TEST_F(DarkThemeTest, PlaceholdersAreMutedAndReadable)
{
    expectMutedPlaceholders(*form);
}

TEST(LightThemeTest, PlaceholdersAreMutedAndReadable)
{
    TForm1 window;
    window.show();
    window.Timer1->setEnabled(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    expectMutedPlaceholders(window);
}

} // namespace
} // namespace dervolis::ui::testing
