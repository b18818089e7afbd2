// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cmath>
#include <sstream>

// GoogleTest finds this overload through the namespace of its argument, and QString is in the
// global one, so the function must stay outside dervolis. "š" prints as "š" [U+0161], which tells
// apart characters that look alike.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
    bool first = true;
    // Going through UCS-4 joins surrogate pairs, so a character beyond U+FFFF is listed as one
    // code point.
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) continue;
        *out << (first ? " [" : " ") << "U+" << std::hex << std::uppercase
             << static_cast<unsigned>(c) << std::dec;
        first = false;
    }
    if (!first) *out << ']';
}

namespace dervolis::ui::testing {

// There is no default case, so a compiler can warn when a new Field has no widget here; the null
// at the end is for values outside the enumeration.
QWidget* widget(TForm1& form, Field field)
{
    switch (field) {
    case Field::Edit1:
        return form.Edit1;
    case Field::Memo1:
        return form.Memo1;
    case Field::Edit2:
        return form.Edit2;
    case Field::Memo2:
        return form.Memo2;
    }
    return nullptr;
}

void typeText(QWidget* widget, const QString& text)
{
    // Steps through UTF-16 units, so a character beyond U+FFFF would arrive as two key events.
    for (const QChar c : text) {
        if (c.unicode() < 0x100)
            QTest::keyClick(widget, static_cast<char>(c.toLatin1()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void paste(QWidget* widget, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// The names come in a fixed order whatever order the flags were set in, so expected strings must
// follow it: EATS and MATS2 give "EATS MATS2".
std::string flags(const TForm1& form)
{
    std::string set;
    const auto add = [&set](bool flag, const char* name) {
        if (!flag) return;
        if (!set.empty()) set += ' ';
        set += name;
    };
    add(form.MATS, "MATS");
    add(form.EATS, "EATS");
    add(form.MATS2, "MATS2");
    add(form.EATS2, "EATS2");
    return set;
}

namespace {

// The window's background (165, 197, 228) has a grey value of 190, well above the limit, so only
// much darker pixels count as ink.
bool dark(QRgb pixel)
{
    return qGray(pixel) < 100;
}

// A logical x or y in device pixels, rounded down.
int device(double logical, double ratio)
{
    // A bare cast would round towards zero; floor() rounds down for negative positions too. 351 at
    // a ratio of 1.5 is 526.5 and gives 526.
    return static_cast<int>(std::floor(logical * ratio));
}

} // namespace

QRect inkBox(const QImage& image, const QRect& area)
{
    QRect box;
    // Clipping to the image keeps every pixel() call below in range, even when the area reaches
    // past an edge.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (dark(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

SeparatorInk separatorInk(const TForm1& form, const QImage& image)
{
    // The gap runs from the left edge of the separators to the right column; the
    // separators' text cells are AUKST high, the upper centred on the digit
    // fields, the lower ending at the middle of the word areas.
    const double ratio = image.devicePixelRatio();
    const int left = device(form.width() / 2 - ILG / 2, ratio);
    const int right = device(form.Edit2->x(), ratio);
    const int upperTop = form.Edit1->y() + form.Edit1->height() / 2 - AUKST / 2;
    const int lowerTop = form.Memo1->y() + form.Memo1->height() / 2 - AUKST;
    // The height is the difference of two rounded edges, not a rounded AUKST. At a ratio of 1.5, a
    // cell from 5 to 50 becomes 7 to 75, which is 68 rows; rounding 67.5 would lose one.
    const QRect upperCell(left, device(upperTop, ratio), right - left,
                          device(upperTop + AUKST, ratio) - device(upperTop, ratio));
    const QRect lowerCell(left, device(lowerTop, ratio), right - left,
                          device(lowerTop + AUKST, ratio) - device(lowerTop, ratio));
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right; ++x)
            if (dark(image.pixel(x, y)) && !upperCell.contains(x, y) && !lowerCell.contains(x, y)) {
                ADD_FAILURE() << "ink outside the two separators at device pixel (" << x << ", "
                              << y << ")";
                // Leaves only the inner loop, so each row reports at most its first stray pixel.
                break;
            }
    return {inkBox(image, upperCell), inkBox(image, lowerCell)};
}

void WindowTest::SetUp()
{
    // Set before the window is built, so that failures during its construction are recorded too.
    previousReporter =
        setExceptionReporter([this](const QString& message) { reported << message; });
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void WindowTest::TearDown()
{
    // The window goes while the recording reporter is still in place, so a failure on closing
    // lands in `reported`; only then does the earlier reporter return.
    form.reset();
    setExceptionReporter(std::move(previousReporter));
}

void WindowTest::stopDemonstration()
{
    form->Timer1->setEnabled(false);
}

} // namespace dervolis::ui::testing
