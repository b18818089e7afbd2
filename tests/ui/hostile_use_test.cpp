// SPDX-License-Identifier: MIT
// The window under hostile use: pastes and drops of nothing or of far too much,
// user changes that the demonstration must not overwrite, and errors reported
// over and over.
#include "language_rows.h"
#include "ui/refusal_tip.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>
#include <functional>
#include <memory>

namespace dervolis::ui::testing {
namespace {

// The tooltip's own window, while one shows.
QWidget* shownTip()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible()) return window;
    return nullptr;
}

// Opens the word area's insertion door to the test: every paste and drop of
// QPlainTextEdit, and a middle click on a system with a selection clipboard,
// hands its data to insertFromMimeData().
struct InsertionDoor : MemoControl {
    using MemoControl::insertFromMimeData;
};

void insertThroughDoor(MemoControl* memo, const QMimeData* data)
{
    (memo->*(&InsertionDoor::insertFromMimeData))(data);
}

// The ways text arrives in a word area from outside. Each takes the text from the
// clipboard, except the drop and the door, which take `data` itself.
struct Route {
    const char* name;
    std::function<void(MemoControl* memo, const QMimeData* data)> deliver;
    bool replacesSelection = true; ///< a drop inserts where it falls instead
};

void dropOn(MemoControl* memo, const QMimeData* data)
{
    // A drop at the end of the text, as after a drag from another program.
    const QPoint at = memo->cursorRect(memo->textCursor()).center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(memo->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(memo->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(memo->viewport(), &drop);
}

void menuPaste(MemoControl* memo)
{
    std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste")) action->trigger();
}

const std::vector<Route>& routes()
{
    static const std::vector<Route> all = {
        {"Ctrl+V", [](MemoControl* memo,
                      const QMimeData*) { QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert",
         [](MemoControl* memo, const QMimeData*) {
             QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu", [](MemoControl* memo, const QMimeData*) { menuPaste(memo); }},
        {"middle click", insertThroughDoor},
        {"drop", dropOn, false},
    };
    return all;
}

// Text for the clipboard, or mime data for the drop and the door.
std::unique_ptr<QMimeData> textData(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

class HostileUseTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        stopDemonstration();
    }
    void TearDown() override
    {
        QToolTip::hideText();
        QApplication::clipboard()->clear();
        WindowTest::TearDown();
    }

    /// Puts `text` where the route takes it from and delivers it into `memo`.
    void deliver(const Route& route, MemoControl* memo, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        const auto data = textData(text);
        route.deliver(memo, data.get());
    }
};

// The note stands at the field that refused, under its caret.
TEST_F(HostileUseTest, RefusalTipShowsItsTextAtTheField)
{
    for (QWidget* field : std::initializer_list<QWidget*>{form->Edit2, form->Memo1}) {
        SCOPED_TRACE(field->objectName().toStdString());
        showRefusalTip(field, QStringLiteral("Not taken"));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Not taken"));
        const QWidget* tip = shownTip();
        ASSERT_NE(tip, nullptr);
        const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
        EXPECT_TRUE(at.adjusted(0, 0, 0, 40).contains(tip->pos()))
            << "tip at " << tip->x() << "," << tip->y() << "; field at " << at.x() << "," << at.y()
            << " " << at.width() << "x" << at.height();
        QToolTip::hideText();
    }
}

// Data without any format, as an X selection that nobody owns hands over to a
// middle click, or without text: Qt 6.4 read past the end of its empty format
// list and the window died. Nothing to insert is no edit at all.
TEST_F(HostileUseTest, PasteOfNothingChangesNothing)
{
    typeText(form->Memo1, QStringLiteral("Du"));
    ASSERT_EQ(form->Edit1->text(), QStringLiteral("2"));
    struct Empty {
        const char* name;
        std::function<QMimeData*()> make;
    };
    const std::vector<Empty> empties = {{"no formats", [] { return new QMimeData; }},
                                        {"empty text", [] { return textData({}).release(); }},
                                        {"html only", [] {
                                             auto* data = new QMimeData;
                                             data->setHtml(QStringLiteral("<b>du</b>"));
                                             return data;
                                         }}};
    for (const Empty& empty : empties)
        for (const Route& route : routes()) {
            SCOPED_TRACE(std::string(empty.name) + " by " + route.name);
            QApplication::clipboard()->setMimeData(empty.make());
            const std::unique_ptr<QMimeData> data(empty.make());
            route.deliver(form->Memo1, data.get());
            EXPECT_EQ(form->Memo1->text(), QStringLiteral("Du"));
            EXPECT_EQ(form->Edit1->text(), QStringLiteral("2"));
        }
    insertThroughDoor(form->Memo1, nullptr);
    EXPECT_EQ(form->Memo1->text(), QStringLiteral("Du"));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
}

// ASCII words of exactly `bytes` bytes: Qt wraps them faster than one long word.
QString words(qsizetype bytes)
{
    return QStringLiteral("du ").repeated(bytes / 3) + QString(bytes % 3, u'a');
}

// A word area takes a paste or drop only while its whole text stays within
// 64 KB (UTF-8 bytes, a line end counted as CR LF); beyond that the paste is
// refused with a note at the field and the text stays as it was.
TEST_F(HostileUseTest, PasteBeyondTheLimitIsRefusedWithANote)
{
    const qsizetype limit = 64 * 1024;
    struct Case {
        const char* name;
        QString before; ///< the area's text, with the caret at its end
        bool selectAll;
        QString pasted;
        bool taken;
    };
    const QString du = QStringLiteral("du ");
    const std::vector<Case> cases = {
        {"fills an empty area to the byte", {}, false, words(limit), true},
        {"one byte too many", {}, false, words(limit + 1), false},
        {"added to a text, to the byte", du, false, words(limit - 3), true},
        {"added to a text, one too many", du, false, words(limit - 2), false},
        {"two-byte letters to the byte", {}, false, QString(limit / 2, u'š'), true},
        {"two-byte letters, one too many", {}, false, QString(limit / 2 - 1, u'š') + "šs", false},
        {"line ends count as CR LF", {}, false, QString(limit / 2, u'\n'), true},
        {"line ends, one too many", {}, false, QString(limit / 2, u'\n') + "a", false},
        {"replacing a selected text", du.repeated(100), true, words(limit), true},
        {"ten megabytes of digits", du, false, QString(10 * 1024 * 1024, u'1'), false},
    };
    for (const Case& c : cases)
        for (const Route& route : routes()) {
            SCOPED_TRACE(std::string(c.name) + " by " + route.name);
            form->Memo1->writeText(c.before);
            form->Memo1->moveCaretToEnd();
            if (c.selectAll) form->Memo1->selectAll();
            const QString edit1 = form->Edit1->text();
            // A tip of its own, which only a refusal replaces.
            const QString untouched = QStringLiteral("no refusal");
            QToolTip::showText(form->mapToGlobal(QPoint(0, 0)), untouched);
            deliver(route, form->Memo1, c.pasted);
            const bool replaces = c.selectAll && route.replacesSelection;
            if (c.taken && (replaces || !c.selectAll)) {
                QString expected = replaces ? c.pasted : c.before + c.pasted;
                expected.replace(u'\n', QStringLiteral("\r\n"));
                EXPECT_EQ(form->Memo1->text().size(), expected.size());
                EXPECT_TRUE(form->Memo1->text() == expected);
                EXPECT_EQ(QToolTip::text(), untouched);
            } else {
                // The note of a refused drop comes once the drag has ended.
                EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::text() != untouched; }, 2000));
                EXPECT_TRUE(form->Memo1->text() == c.before)
                    << "holds " << form->Memo1->text().size() << " characters";
                EXPECT_EQ(form->Edit1->text(), edit1);
                EXPECT_TRUE(QToolTip::isVisible());
                EXPECT_NE(QToolTip::text(), untouched);
                EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("64 KB")))
                    << QToolTip::text().toStdString();
            }
        }
    form->Memo1->writeText({});
}

// A refused drop tells its source that nothing was taken, so that a move from
// another program does not delete the text there.
TEST_F(HostileUseTest, RefusedDropIsNotAccepted)
{
    const auto data = textData(QString(64 * 1024 + 1, u'a'));
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(form->Memo2->viewport(), &enter);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(form->Memo2->viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::IgnoreAction);
    EXPECT_EQ(form->Memo2->text().size(), 0);
}

// Swallows the timeouts of parentless QTimers, as the window's demonstration
// timer is, so that only the test's own Timer1Timer() calls advance it: on a
// loaded machine a real tick inside processEvents() would type a letter between
// a test's reading of the fields and its check of them.
class RealTicksHeld : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        return event->type() == QEvent::Timer && receiver->inherits("QTimer") &&
               receiver->parent() == nullptr;
    }
};

class PastingIntoDemonstrationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QCoreApplication::instance()->installEventFilter(&realTicksHeld);
        form->demo = Demonstration{};
        form->demo.seed(7);
    }
    void TearDown() override
    {
        QCoreApplication::instance()->removeEventFilter(&realTicksHeld);
        QApplication::clipboard()->clear();
        WindowTest::TearDown();
    }

    RealTicksHeld realTicksHeld;

    /// Ticks until the demonstration has typed something into a word area.
    void tickUntilWordsAreTyped()
    {
        for (int i = 0; i < 5000 && form->demo.AUTO != 6; ++i) {
            form->Timer1Timer();
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < 40 && form->Memo1->text().isEmpty(); ++i)
            form->Timer1Timer();
        ASSERT_FALSE(form->Memo1->text().isEmpty());
    }
};

// A paste or drop while the demonstration runs stops it first, as a key press
// does: both word areas are emptied, then the pasted words land and convert, and
// no later tick overwrites them.
TEST_F(PastingIntoDemonstrationTest, PasteStopsItAndThePastedTextStays)
{
    for (const Route& route : routes()) {
        SCOPED_TRACE(route.name);
        form = std::make_unique<TForm1>();
        form->show();
        form->demo.seed(11);
        tickUntilWordsAreTyped();
        ASSERT_TRUE(form->Timer1->enabled());
        QApplication::clipboard()->setText(QStringLiteral("Trys"));
        const auto data = textData(QStringLiteral("Trys"));
        route.deliver(form->Memo1, data.get());
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_EQ(form->Memo1->text(), QStringLiteral("Trys"));
        EXPECT_EQ(form->Edit1->text(), QStringLiteral("3"));
        EXPECT_EQ(form->Memo2->text(), QString());
        EXPECT_EQ(form->Edit2->text(), QString());
    }
}

// The ways text arrives in a digit field from outside, each from the clipboard
// except the drop. The offscreen platform has no selection clipboard, so the middle
// click is the signal that its release sends.
struct DigitRoute {
    const char* name;
    std::function<void(EditControl* field, const QString& text)> deliver;
};

void menuPaste(EditControl* field)
{
    // The field's own menu, as its context menu event shows it.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(field, &request);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(window);
        if (!menu || !menu->isVisible()) continue;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste"))) action->trigger();
        menu->close();
    }
}

void dropOn(EditControl* field, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(5, field->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

const std::vector<DigitRoute>& digitRoutes()
{
    static const std::vector<DigitRoute> all = {
        {"Ctrl+V", [](EditControl* field,
                      const QString&) { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert",
         [](EditControl* field, const QString&) {
             QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu", [](EditControl* field, const QString&) { menuPaste(field); }},
        {"middle click",
         [](EditControl* field, const QString& text) { emit field->pasteRequested(text); }},
        {"drop", [](EditControl* field, const QString& text) { dropOn(field, text); }},
    };
    return all;
}

// The same for the digit fields: a paste or drop that a field takes stops the
// demonstration before it lands, the stop empties all four fields, and the pasted
// number stays with its words.
TEST_F(PastingIntoDemonstrationTest, DigitPasteStopsItAndThePastedDigitsStay)
{
    struct Case {
        const char* name;
        int field; ///< 1 or 2
        QString pasted;
        QString edit1, edit2, memo1, memo2;
    };
    const Case cases[] = {
        {"digits into the integer field",
         1,
         QStringLiteral("7"),
         QStringLiteral("7"),
         {},
         QStringLiteral("Septyni"),
         {}},
        {"digits into the fraction field",
         2,
         QStringLiteral("5"),
         {},
         QStringLiteral("5"),
         {},
         QStringLiteral("Penkios dešimtosios")},
        {"a written number with a separator", 2, QStringLiteral("4,5"), QStringLiteral("4"),
         QStringLiteral("5"), QStringLiteral("Keturi"), QStringLiteral("Penkios dešimtosios")},
        {"grouped digits",
         1,
         QStringLiteral("1 234"),
         QStringLiteral("1234"),
         {},
         QStringLiteral("Vienas tūkstantis du šimtai trisdešimt keturi"),
         {}},
    };
    for (const Case& c : cases)
        for (const DigitRoute& route : digitRoutes()) {
            SCOPED_TRACE(std::string(c.name) + " by " + route.name);
            form = std::make_unique<TForm1>();
            form->show();
            form->demo.seed(11);
            tickUntilWordsAreTyped();
            ASSERT_TRUE(form->Timer1->enabled());
            EditControl* field = c.field == 1 ? form->Edit1 : form->Edit2;
            QApplication::clipboard()->setText(c.pasted);
            route.deliver(field, c.pasted);
            QCoreApplication::processEvents();
            EXPECT_FALSE(form->Timer1->enabled());
            EXPECT_EQ(form->Edit1->text(), c.edit1);
            EXPECT_EQ(form->Edit2->text(), c.edit2);
            EXPECT_EQ(form->Memo1->text(), c.memo1);
            EXPECT_EQ(form->Memo2->text(), c.memo2);
        }
}

// A paste that the field refuses, or one of nothing, changes nothing, and so it
// leaves the demonstration running.
TEST_F(PastingIntoDemonstrationTest, RefusedDigitPasteLeavesItRunning)
{
    for (const QString& pasted :
         {QStringLiteral("-5"), QStringLiteral("penki"), QStringLiteral("\n"), QString(200, u'7')})
        for (const DigitRoute& route : digitRoutes()) {
            if (QLatin1String(route.name) == QLatin1String("Ctrl+V")) continue; // a key press
            SCOPED_TRACE(pasted.left(8).toStdString() + " by " + route.name);
            form = std::make_unique<TForm1>();
            form->show();
            form->demo.seed(11);
            tickUntilWordsAreTyped();
            const QString edit1 = form->Edit1->text();
            const QString memo1 = form->Memo1->text();
            QApplication::clipboard()->setText(pasted);
            route.deliver(form->Edit1, pasted);
            QCoreApplication::processEvents();
            EXPECT_TRUE(form->Timer1->enabled());
            EXPECT_EQ(form->Edit1->text(), edit1);
            EXPECT_EQ(form->Memo1->text(), memo1);
        }
}

// Edits that no key press or paste announces (a cut or a delete from the context
// menu) stop it too, right after they are made.
TEST_F(PastingIntoDemonstrationTest, EditFromTheMenuStopsIt)
{
    for (const char* action : {"edit-cut", "edit-delete"}) {
        SCOPED_TRACE(action);
        form = std::make_unique<TForm1>();
        form->show();
        tickUntilWordsAreTyped();
        form->Memo1->selectAll();
        std::unique_ptr<QMenu> menu(form->Memo1->createStandardContextMenu());
        for (QAction* candidate : menu->actions())
            if (candidate->objectName() == QLatin1String(action)) candidate->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_EQ(form->Memo1->text(), QString());
        EXPECT_EQ(form->Edit1->text(), QString());
    }
}

// The same from a digit field's context menu: Cut, Delete, Undo and Redo stop
// the demonstration before they change the field, so no tick overwrites the result.
TEST_F(PastingIntoDemonstrationTest, DigitFieldMenuEditStopsIt)
{
    for (const char* action : {"edit-cut", "edit-delete", "edit-undo"}) {
        SCOPED_TRACE(action);
        form = std::make_unique<TForm1>();
        form->show();
        for (int i = 0; i < 500 && form->Edit1->text().size() < 2; ++i)
            form->Timer1Timer();
        ASSERT_GE(form->Edit1->text().size(), 2);
        ASSERT_TRUE(form->Timer1->enabled());
        form->Edit1->selectAll();
        std::unique_ptr<QMenu> menu(form->Edit1->createContextMenu());
        const QString wanted = QString::fromLatin1(action);
        bool found = false;
        for (QAction* candidate : menu->actions()) {
            const QString text = candidate->text().section(u'\t', 0, 0).remove(u'&');
            const bool match = (wanted == QLatin1String("edit-cut") && text == "Cut") ||
                               (wanted == QLatin1String("edit-delete") && text == "Delete") ||
                               (wanted == QLatin1String("edit-undo") && text == "Undo");
            if (!match) continue;
            found = true;
            candidate->setEnabled(true);
            candidate->trigger();
        }
        ASSERT_TRUE(found);
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_EQ(form->Memo1->text(), QString());
        EXPECT_EQ(form->Edit1->text(), QString());
    }
}

// Its own writes never stop it: two whole cycles, with the event loop run after
// every tick.
TEST_F(PastingIntoDemonstrationTest, ItsOwnWritesDoNotStopIt)
{
    int cycles = 0;
    for (int i = 0; i < 5000 && cycles < 2; ++i) {
        const int before = form->demo.AUTO;
        form->Timer1Timer();
        QCoreApplication::processEvents();
        if (before == 8 && form->demo.AUTO == 1) ++cycles;
        ASSERT_TRUE(form->Timer1->enabled()) << "tick " << i;
    }
    EXPECT_EQ(cycles, 2);
}

class ErrorBoxTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        stopDemonstration();
        setExceptionReporter({}); // the message box
    }

    static QList<QMessageBox*> shownBoxes()
    {
        QList<QMessageBox*> boxes;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                boxes << box;
        return boxes;
    }
};

// Thirty Backspaces in a digit field that holds too many digits for words: thirty
// failures, one box, which shows the latest message and never blocks.
TEST_F(ErrorBoxTest, RepeatedFailuresShowOneBoxWithTheLatestMessage)
{
    form->Edit2->writeText(QString(230, u'7'));
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(form->Edit2, Qt::Key_Backspace);
    ASSERT_EQ(form->Edit2->text().size(), 200);
    QList<QMessageBox*> boxes = shownBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes.front()->isModal());
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("200")))
        << boxes.front()->text().toStdString();

    // Closed, the box comes back for the next failure, with its message.
    boxes.front()->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownBoxes().isEmpty());
    form->Edit1->writeText(QString(190, u'1'));
    boxes = shownBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("190")))
        << boxes.front()->text().toStdString();
    typeText(form->Memo1, QStringLiteral("Du"));
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("2"));
}

// A number that words cannot reach is reported in a sentence of the window's own,
// which says how many digits there are and how many the words reach. Pasted words
// put 189 digits into the digit field; the Backspace there leaves 188 to convert.
TEST_F(ErrorBoxTest, TooManyDigitsAreToldWithTheirNumbers)
{
    const auto boxText = [] {
        const QList<QMessageBox*> boxes = shownBoxes();
        return boxes.size() == 1 ? boxes.front()->text() : QString();
    };
    paste(form->Memo1, QStringLiteral("devyni šimtai devyni šimtai seksagintilijonų"));
    ASSERT_EQ(form->Edit1->text().size(), 189);
    form->Edit1->setFocus();
    form->Edit1->end(false);
    QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    ASSERT_EQ(form->Edit1->text().size(), 188);
    EXPECT_EQ(boxText(),
              QStringLiteral(
                  "The integer part has 188 digits; at most 186 digits can be put into words."));
    form->Edit2->writeText(QString(230, u'7') + QStringLiteral("000"));
    EXPECT_EQ(boxText(), QStringLiteral("The fraction part has 230 digits without its trailing "
                                        "zeros; at most 185 digits can be put into words."));
    for (QMessageBox* box : shownBoxes())
        box->close();
}

// The other failures that a handler can let out: digits that are not digits, a
// conversion error of no known kind, any other exception, and one that is none.
TEST(ExceptionMessage, EachFailureHasItsSentence)
{
    for (const FailureReport& row : failureReports()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(exceptionMessage(row.error), row.english);
    }
}

} // namespace
} // namespace dervolis::ui::testing
