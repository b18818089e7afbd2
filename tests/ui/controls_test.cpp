// SPDX-License-Identifier: MIT
// The digit field and the word area: what the window relies on beyond Qt's own
// QLineEdit and QPlainTextEdit.
#include "window_fixture.h"

#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace dervolis::ui::testing {
namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        edit = new EditControl(QStringLiteral("Edit1"), &window);
        memo = new MemoControl(QStringLiteral("Memo1"), &window);
        other = new MemoControl(QStringLiteral("Memo2"), &window);
        edit->setGeometry(5, 5, 390, 28);
        memo->setGeometry(5, 40, 190, 120);
        other->setGeometry(200, 40, 190, 120);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    EditControl* edit = nullptr;
    MemoControl* memo = nullptr;
    MemoControl* other = nullptr;
};

// A write signals inside itself, once, and the same text again signals nothing.
TEST_F(ControlsTest, WritesCompareFirstAndSignalInsideTheWrite)
{
    bool writing = false;
    int insideEdit = 0;
    int insideMemo = 0;
    QObject::connect(edit, &EditControl::changed, [&] { insideEdit += writing ? 1 : 100; });
    QObject::connect(memo, &MemoControl::changed, [&] { insideMemo += writing ? 1 : 100; });

    writing = true;
    edit->writeText(QStringLiteral("12"));
    edit->writeText(QStringLiteral("12"));
    memo->writeText(QStringLiteral("Penki\r\nšimtai"));
    memo->writeText(QStringLiteral("Penki\r\nšimtai"));
    memo->writeText(QStringLiteral("Du"));
    writing = false;

    EXPECT_EQ(insideEdit, 1);
    EXPECT_EQ(insideMemo, 2);
    EXPECT_EQ(memo->text(), QStringLiteral("Du"));
}

TEST_F(ControlsTest, UserChangesSignalOncePerChange)
{
    QSignalSpy editChanges(edit, &EditControl::changed);
    QSignalSpy memoChanges(memo, &MemoControl::changed);
    typeText(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeText(memo, QStringLiteral("ab"));
    QTest::keyClick(memo, Qt::Key_Backspace);
    EXPECT_EQ(editChanges.count(), 3);
    EXPECT_EQ(memoChanges.count(), 3);
}

// An edit that leaves the text as it was is no change, in either kind of field:
// otherwise a digit field's echo flag would swallow the next change of its partner.
TEST_F(ControlsTest, EditsThatChangeNothingDoNotSignal)
{
    edit->writeText(QStringLiteral("5"));
    memo->writeText(QStringLiteral("P"));
    QSignalSpy editChanges(edit, &EditControl::changed);
    QSignalSpy memoChanges(memo, &MemoControl::changed);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5"));
    paste(edit, QStringLiteral("5"));
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, QStringLiteral("P"));
    EXPECT_EQ(edit->text(), QStringLiteral("55"));
    EXPECT_EQ(editChanges.count(), 1); // only the paste after the caret changed the text
    EXPECT_EQ(memoChanges.count(), 0);
}

// The length limit and the digits rule bind typing and pasting, never a write.
TEST_F(ControlsTest, DigitFieldTakesOnlyDigitsUpToItsLimitFromTheUser)
{
    struct Row {
        const char* name;
        int limit;
        QString before;
        QString typed;
        QString pasted;
        QString after;
    };
    const Row rows[] = {
        {"letters_and_signs_refused", 10, "", "a1 b+2-", "", "12"},
        {"lithuanian_letter_refused", 10, "", "1š2", "", "12"},
        {"typing_stops_at_limit", 3, "", "12345", "", "123"},
        {"paste_of_digits", 10, "7", "", "45", "745"},
        {"paste_with_a_letter_refused", 10, "7", "", "4a5", "7"},
        {"paste_with_a_space_refused", 10, "7", "", " 45", "7"},
        {"paste_past_limit_refused", 3, "7", "", "456", "7"},
        {"paste_up_to_limit", 3, "7", "", "45", "745"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        edit->setLengthLimit(row.limit);
        edit->writeText(row.before);
        edit->end(false);
        typeText(edit, row.typed);
        if (!row.pasted.isEmpty()) paste(edit, row.pasted);
        EXPECT_EQ(edit->text(), row.after);
    }
}

TEST_F(ControlsTest, WriteIsNeitherCutNorCheckedAndCanBeShortenedByTheUser)
{
    edit->setLengthLimit(3);
    edit->writeText(QStringLiteral("123456"));
    EXPECT_EQ(edit->text(), QStringLiteral("123456"));

    edit->end(false);
    typeText(edit, QStringLiteral("7a"));
    EXPECT_EQ(edit->text(), QStringLiteral("123456"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); // undo brings back a longer text
    typeText(edit, QStringLiteral("x"));
    EXPECT_FALSE(edit->text().contains(u'x')) << edit->text().toStdString();

    edit->writeText(QStringLiteral("12a"));
    EXPECT_EQ(edit->text(), QStringLiteral("12a"));
    edit->end(false);
    typeText(edit, QStringLiteral("b"));
    EXPECT_EQ(edit->text(), QStringLiteral("12a"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
}

// The key press signal comes before the character reaches the text.
TEST_F(ControlsTest, KeyPressComesBeforeTheCharacterLands)
{
    QStringList seen;
    QObject::connect(edit, &EditControl::keyPressed,
                     [&](const QString& c) { seen << c + QStringLiteral("|") + edit->text(); });
    QObject::connect(memo, &MemoControl::keyPressed,
                     [&](const QString& c) { seen << c + QStringLiteral("|") + memo->text(); });
    typeText(edit, QStringLiteral("12"));
    typeText(memo, QStringLiteral("a"));
    EXPECT_EQ(seen, (QStringList{"1|", "2|1", "a|"}));
}

TEST_F(ControlsTest, ClicksSignal)
{
    QSignalSpy editClicks(edit, &EditControl::clicked);
    QSignalSpy memoClicks(memo, &MemoControl::clicked);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(editClicks.count(), 1);
    EXPECT_EQ(memoClicks.count(), 1);
}

TEST_F(ControlsTest, WordAreaJoinsLinesByCrLfAndKeepsEveryCharacter)
{
    typeText(memo, QStringLiteral("Du"));
    QTest::keyClick(memo, Qt::Key_Return);
    typeText(memo, QStringLiteral("x"));
    EXPECT_EQ(memo->text(), QStringLiteral("Du\r\nx"));

    memo->writeText(QStringLiteral("a\r\nb\nc\rd"));
    EXPECT_EQ(memo->blockCount(), 4);
    EXPECT_EQ(memo->text(), QStringLiteral("a\r\nb\r\nc\r\nd"));

    memo->writeText(QStringLiteral("Penki\u00A0s"));
    EXPECT_EQ(memo->text(), QStringLiteral("Penki\u00A0s"));
}

TEST_F(ControlsTest, TabMovesTheFocusAndReturnStartsALine)
{
    memo->setFocus();
    ASSERT_TRUE(memo->hasFocus());
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->text(), QStringLiteral("\r\n"));
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(memo->text(), QStringLiteral("\r\n"));
}

TEST_F(ControlsTest, WordAreaWrapsAndScrollsOnlyWhenNeeded)
{
    memo->writeText(QStringLiteral("Vienas"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(memo->verticalScrollBar()->isVisible());

    QString words;
    for (int i = 0; i < 60; ++i)
        words += QStringLiteral("septyniasdešimt ");
    memo->writeText(words.trimmed());
    QCoreApplication::processEvents();
    EXPECT_EQ(memo->blockCount(), 1);
    EXPECT_GT(memo->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
}

// The height is QLineEdit's size hint's, which the field computes without measuring
// a glyph: small fonts (where the hint's floor of 14 pixels holds), large and bold
// ones, text margins and contents margins all give the hint's height.
TEST_F(ControlsTest, DigitFieldHeightFollowsItsFont)
{
    struct Case {
        const char* name;
        int pixels;
        bool bold;
        QMargins textMargins;
        QMargins contentsMargins;
    };
    const Case cases[] = {
        {"6 px, under the floor", 6, false, {}, {}},
        {"12 px", 12, false, {}, {}},
        {"16 px, the window's", 16, false, {}, {}},
        {"30 px bold", 30, true, {}, {}},
        {"40 px", 40, false, {}, {}},
        {"16 px with text margins", 16, false, {2, 3, 4, 5}, {}},
        {"12 px with contents margins", 12, false, {}, {1, 6, 2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->setTextMargins(c.textMargins);
        edit->setContentsMargins(c.contentsMargins);
        QFont font = edit->font();
        font.setPixelSize(c.pixels);
        font.setBold(c.bold);
        edit->setFont(font);
        EXPECT_EQ(edit->height(), edit->sizeHint().height());
        EXPECT_GT(edit->height(), std::max(c.pixels, 14));
    }
}

// Counts the drags that start from a widget (each makes a QDrag child of it), and
// can keep the button's release from the widget, as a drag's drop takes it.
class DragWatch : public QObject {
public:
    explicit DragWatch(QWidget* source) { source->installEventFilter(this); }
    int started = 0;
    bool dropTakesRelease = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded &&
            !static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++started;
        return dropTakesRelease && event->type() == QEvent::MouseButtonRelease;
    }
};

// When a drag from a word area has ended, X11 still hands the area a move with
// the button down, though the drop took the button's release. That move must not
// start the drag again: a later click would drop the words wherever it fell, and
// after a refused or copying drop the words left their area all the same.
TEST_F(ControlsTest, WordAreaStartsNoDragFromAMoveAfterTheButtonWasReleased)
{
    memo->writeText(QStringLiteral("Penki"));
    QWidget* area = memo->viewport();
    const QPoint on = memo->cursorRect(memo->textCursor()).center() + QPoint(20, 0);
    const QPoint away = on + QPoint(0, 3 * QApplication::startDragDistance());
    DragWatch drags(area);
    const auto drag = [&] {
        memo->selectAll();
        QTest::mousePress(area, Qt::LeftButton, {}, on);
        QTest::mouseMove(area, away); // the drag starts, and offscreen it ends at once
        QTest::mouseRelease(area, Qt::LeftButton, {}, away);
    };
    drags.dropTakesRelease = true;
    drag();
    ASSERT_EQ(drags.started, 1);
    ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    QMouseEvent leftover(QEvent::MouseMove, away, area->mapToGlobal(away), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &leftover);
    EXPECT_EQ(drags.started, 1);
    EXPECT_EQ(memo->text(), QStringLiteral("Penki"));
    drags.dropTakesRelease = false;
    drag(); // a drag that the user starts still starts
    EXPECT_EQ(drags.started, 2);
}

} // namespace
} // namespace dervolis::ui::testing
