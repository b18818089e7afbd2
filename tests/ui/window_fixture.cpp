#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <sstream>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
    bool first = true;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) continue;
        *out << (first ? " [" : " ") << "U+" << std::hex << std::uppercase
             << static_cast<unsigned>(c) << std::dec;
        first = false;
    }
    if (!first) *out << ']';
}

namespace dervolis::ui::testing {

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

void WindowTest::SetUp()
{
    previousReporter =
        setExceptionReporter([this](const QString& message) { reported << message; });
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void WindowTest::TearDown()
{
    form.reset();
    setExceptionReporter(std::move(previousReporter));
}

void WindowTest::stopDemonstration()
{
    form->Timer1->setEnabled(false);
}

} // namespace dervolis::ui::testing
