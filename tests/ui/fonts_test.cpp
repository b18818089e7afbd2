// SPDX-License-Identifier: MIT
// The fields' font as the application's font, as the program sets it before its
// window is made: nothing that the user sees changes by it. The window is laid
// out and painted as before, and menus, tooltips and the report box keep their
// fonts, including one that the desktop gives to a kind of widget. Its own test
// program, since it changes the application's font for good.
#include "ui/program.h"
#include "window_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QToolTip>
#include <memory>
#include <vector>

namespace dervolis::ui::testing {
namespace {

// The fonts of a widget and of its widgets, in a fixed order, as they are shown:
// a widget takes its class's font when it is polished.
std::vector<QString> fonts(const QWidget& widget)
{
    widget.ensurePolished();
    std::vector<QString> all{widget.font().toString()};
    for (const QWidget* child : widget.findChildren<QWidget*>())
        all.push_back(child->metaObject()->className() + QStringLiteral(" ") +
                      child->font().toString());
    return all;
}

struct Shown {
    QImage picture;
    std::vector<QRect> fields;
    std::vector<QString> fieldFonts;
    QString separatorFont;
    int separatorWidth;
    int separatorHeight;
    std::vector<QString> menuFonts;
    std::vector<QString> reportFonts;
    QString tipFont;
};

Shown shown()
{
    TForm1 window;
    Shown s;
    s.picture = window.grab().toImage();
    for (const QWidget* field : std::initializer_list<const QWidget*>{window.Edit1, window.Edit2,
                                                                      window.Memo1, window.Memo2}) {
        s.fields.push_back(field->geometry());
        s.fieldFonts.push_back(field->font().toString());
    }
    s.separatorFont = window.canvas().font().toString();
    s.separatorWidth = ILG;
    s.separatorHeight = AUKST;
    const std::unique_ptr<QMenu> menu(window.Edit1->createContextMenu());
    s.menuFonts = fonts(*menu);
    const QMessageBox report(QMessageBox::Critical, QStringLiteral("Dervolis"),
                             QStringLiteral("Reading the number failed."), QMessageBox::Ok,
                             &window);
    s.reportFonts = fonts(report);
    s.tipFont = QToolTip::font().toString();
    return s;
}

TEST(ProgramFontsTest, TheFieldsFontAsTheApplicationsChangesNothingShown)
{
    // A desktop that gives push buttons a font of their own, as some do.
    QFont buttons = QApplication::font();
    buttons.setPixelSize(13);
    buttons.setItalic(true);
    QApplication::setFont(buttons, "QPushButton");

    const Shown before = shown();
    const QFont fields = fieldFont();
    setApplicationFont(fields);
    EXPECT_EQ(QApplication::font().toString(), fields.toString());
    EXPECT_EQ(QApplication::font("QPushButton").toString(), buttons.toString());
    const Shown after = shown();

    EXPECT_EQ(after.fields, before.fields);
    EXPECT_EQ(after.fieldFonts, before.fieldFonts);
    EXPECT_EQ(after.separatorFont, before.separatorFont);
    EXPECT_EQ(after.separatorWidth, before.separatorWidth);
    EXPECT_EQ(after.separatorHeight, before.separatorHeight);
    EXPECT_TRUE(after.picture == before.picture);
    EXPECT_EQ(after.menuFonts, before.menuFonts);
    EXPECT_EQ(after.reportFonts, before.reportFonts);
    EXPECT_EQ(after.tipFont, before.tipFont);
}

} // namespace
} // namespace dervolis::ui::testing
