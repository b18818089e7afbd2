// SPDX-License-Identifier: MIT
// The monkey test of the window: tens of thousands of random user events and
// timer ticks from fixed seeds, with a model of the synchronisation beside the
// window (window_model.h). After every event the four field texts, the four echo
// flags, the timer, the demonstration's state and the reported errors of window
// and model must agree. Apart from the model, the window must also keep the
// user's own rule: each column's digit field and word area show the same number,
// unless that column's last change was just reported as a conversion error.
//
// Each episode is a fresh window. It first lets the demonstration run for a
// while, with resizes and pastes from the context menu into the digit fields
// (neither stops it) in between; then a click, a key press or a paste into a word
// area stops it, and the user goes on typing
// digits, letters with and without marks, Space, Backspace, Delete, Return, Tab
// and Escape, pasting texts of all kinds (also 100 KB ones), clicking and resizing.
//
// MONKEY_TRACE=1 in the environment prints every event with the model's state.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "ui/edit_control.h"
#include "ui/exception_report.h"
#include "ui/form1.h"
#include "ui/memo_control.h"
#include "ui/timer.h"
#include "window_model.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>
#include <QTest>
#include <QTextCursor>
#include <cstdio>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <string>

using dervolis::monkey::WindowModel;
using dervolis::ui::EditControl;
using dervolis::ui::MemoControl;
using dervolis::ui::TForm1;

namespace {

// A deterministic Draw(a, b) for the demonstration; window and model each get one
// with the same seed, so they draw the same numbers as long as they draw alike.
WindowModel::Draw drawFrom(unsigned seed)
{
    return [engine = std::mt19937(seed)](int a, int b) mutable {
        return a + static_cast<int>(engine() % static_cast<unsigned>(b - a));
    };
}

/// Text as code points, so that "š" and "s", or a CR and a space, differ visibly.
std::string shown(const QString& text, qsizetype most = 80)
{
    std::ostringstream out;
    out << '"' << text.left(most).toStdString() << (text.size() > most ? "..." : "") << "\" [";
    for (qsizetype i = 0; i < std::min(text.size(), most); ++i)
        out << (i ? " " : "") << std::hex << static_cast<unsigned>(text[i].unicode());
    out << "] (" << std::dec << text.size() << " chars)";
    return out.str();
}

// Pieces that random texts are made of: digits, Latin and Lithuanian letters with
// and without marks in both cases, spaces, tabs, line ends of all three kinds,
// punctuation, a no-break space, other scripts and a character beyond the BMP.
const QStringList kPieces = {"0",  "1",  "2",    "5",  "9", "a", "d", "k",      "s", "u", "z",
                             "A",  "S",  "U",    "ą",  "č", "ę", "ė", "į",      "š", "ų", "ū",
                             "ž",  "Ą",  "Č",    "Ė",  "Š", "Ų", "Ū", "Ž",      " ", " ", " ",
                             "\t", "\n", "\r\n", "\r", ",", ".", "-", "\u00a0", "я", "Ω", "😀"};

const QStringList kWords = {"nulis",     "vienas",     "du",          "dvi",        "trys",
                            "šimtas",    "šimtai",     "simtai",      "dešimt",     "vienuolika",
                            "dvidešimt", "tūkstantis", "tūkstančiai", "tukstanciu", "milijonas",
                            "dešimtoji", "šimtosios",  "tūkstantųjų", "ŠIMTAS",     "Penkios",
                            "kažkas"};

class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed), model_(186, 185, drawFrom(seed + 1))
    {
        previousReporter_ =
            dervolis::ui::setExceptionReporter([this](const QString& m) { reported_ << m; });
        form_ = std::make_unique<TForm1>();
        form_->demo.source = drawFrom(seed + 1);
        form_->show();
    }

    ~Monkey()
    {
        form_.reset();
        dervolis::ui::setExceptionReporter(previousReporter_);
    }

    // Runs `demoEvents` events of the demonstration phase, then one that stops it,
    // then `userEvents` user events; false at the first disagreement (reported
    // with gtest). Without user events the window is destroyed with its timer running.
    bool run(int demoEvents, int userEvents)
    {
        if (!check("start")) return false;
        for (int i = 0; i < demoEvents; ++i)
            if (!check(demonstrationEvent())) return false;
        if (userEvents == 0) return true; // the window closes while the demonstration runs
        if (!check(stoppingEvent())) return false;
        for (int i = 0; i < userEvents; ++i)
            if (!check(userEvent())) return false;
        return true;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }

    EditControl* edit(int column) const { return column == 0 ? form_->Edit1 : form_->Edit2; }
    MemoControl* memo(int column) const { return column == 0 ? form_->Memo1 : form_->Memo2; }

    // --- Texts -------------------------------------------------------------------

    QString randomPieces(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += kPieces[below(static_cast<int>(kPieces.size()))];
        return text;
    }

    QString randomDigits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + below(10));
        return text;
    }

    // The words of a random number, sometimes in capitals or without marks.
    QString numberWords()
    {
        const auto mode =
            chance(50) ? dervolis::convert::Mode::Integer : dervolis::convert::Mode::Fraction;
        const QString digits = randomDigits(1 + below(chance(80) ? 12 : 185));
        QString words =
            QString::fromStdString(dervolis::convert::keistiiteksta(digits.toStdString(), mode));
        if (chance(20)) words = words.toUpper();
        if (chance(20))
            words.replace(u'š', u's').replace(u'č', u'c').replace(u'ų', u'u').replace(u'ū', u'u');
        return words;
    }

    QString pasteText(bool mayBeHuge)
    {
        switch (below(12)) {
        case 0:
        case 1:
        case 2:
            return randomPieces(1 + below(30));
        case 3:
        case 4:
            return randomDigits(1 + below(chance(70) ? 20 : 250));
        case 5:
        case 6:
            return numberWords();
        case 7: { // loose words, one of them often wrong
            QString text;
            for (int i = 1 + below(6); i > 0; --i)
                text +=
                    kWords[below(static_cast<int>(kWords.size()))] + (chance(90) ? " " : "\r\n");
            return text;
        }
        case 8: // hundreds words that read as far more digits than a field takes
            return QStringLiteral("du šimtai ").repeated(40 + below(200));
        case 9:
            return QStringLiteral("šimtas ").repeated(1 + below(70)) + QStringLiteral("vienas");
        case 10:
            return randomPieces(1 + below(5));
        default: { // now and then about 100 KB
            if (!mayBeHuge || !chance(5)) return randomPieces(1 + below(5));
            switch (below(3)) {
            case 0:
                return randomDigits(100 * 1024);
            case 1:
                return randomPieces(60 * 1024);
            default:
                return QStringLiteral("vienas ").repeated(15 * 1024);
            }
        }
        }
    }

    // --- Selections --------------------------------------------------------------

    // A caret position in `text`, never between the two halves of a surrogate pair.
    int position(const QString& text)
    {
        int p =
            chance(60) ? static_cast<int>(text.size()) : below(static_cast<int>(text.size()) + 1);
        if (p > 0 && p < text.size() && text[p].isLowSurrogate()) --p;
        return p;
    }

    struct Range {
        int from;
        int to;
    };

    // Whether a word area takes a paste of `clip` over `r`: its whole text must stay
    // within MemoControl::kMaxTextBytes, line ends counted as CR LF.
    bool wordAreaTakes(int column, Range r, const QString& clip) const
    {
        const QString document = model_.wordDocument(column);
        QString after = document.left(r.from) + clip + document.mid(r.to);
        after.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        after.replace(u'\r', u'\n');
        after.replace(u'\n', QStringLiteral("\r\n"));
        return after.toUtf8().size() <= MemoControl::kMaxTextBytes;
    }

    Range selectIn(const QString& text)
    {
        int a = position(text);
        int b = chance(85) ? a : position(text);
        if (chance(3)) a = 0, b = static_cast<int>(text.size()); // all of it
        return {std::min(a, b), std::max(a, b)};
    }

    Range selectEdit(int column)
    {
        const Range r = selectIn(model_.edit[column]);
        if (r.from == r.to)
            edit(column)->setCursorPosition(r.from);
        else
            edit(column)->setSelection(r.from, r.to - r.from);
        return r;
    }

    Range selectMemo(int column)
    {
        const Range r = selectIn(model_.wordDocument(column));
        QTextCursor cursor(memo(column)->document());
        cursor.setPosition(r.from);
        cursor.setPosition(r.to, QTextCursor::KeepAnchor);
        memo(column)->setTextCursor(cursor);
        return r;
    }

    // What Backspace and Delete remove without a selection: one character, or
    // both halves of a surrogate pair.
    static Range backspaceRange(const QString& text, Range r)
    {
        if (r.from != r.to || r.from == 0) return r;
        const int n = r.from >= 2 && text[r.from - 1].isLowSurrogate() ? 2 : 1;
        return {r.from - n, r.from};
    }

    static Range deleteRange(const QString& text, Range r)
    {
        if (r.from != r.to || r.to == text.size()) return r;
        const int n = text[r.to].isHighSurrogate() ? 2 : 1;
        return {r.from, r.to + n};
    }

    // --- Events ------------------------------------------------------------------

    static void sendKey(QWidget* widget, int key, const QString& text,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(widget, &release);
    }

    enum class Key { Character, Backspace, Delete, Return, Paste };

    // One key press in one field, with the model told what the field makes of it.
    std::string keyEvent()
    {
        const int column = below(2);
        const bool words = chance(50);
        QWidget* widget = words ? static_cast<QWidget*>(memo(column)) : edit(column);

        Key key = Key::Character;
        int code = 0;
        QString text;
        const int kind = below(100);
        if (kind < 30) {
            text = QChar(u'0' + below(10));
            code = Qt::Key_0 + (text[0].unicode() - u'0');
        } else if (kind < 55) {
            static const QString letters = QStringLiteral("adeiklnostuvyšŠčČųŲūŪąęėįžSDAT,.");
            text = letters[below(static_cast<int>(letters.size()))];
            code = text[0].toUpper().unicode();
        } else if (kind < 65) {
            text = QStringLiteral(" ");
            code = Qt::Key_Space;
        } else if (kind < 77) {
            key = Key::Backspace, code = Qt::Key_Backspace, text = QStringLiteral("\b");
        } else if (kind < 85) {
            key = Key::Delete, code = Qt::Key_Delete, text = QStringLiteral("\x7f");
        } else if (kind < 90) {
            key = Key::Return, code = Qt::Key_Return, text = QStringLiteral("\r");
        } else {
            key = Key::Paste, code = Qt::Key_V, text = QStringLiteral("\x16");
        }
        const QString clip = key == Key::Paste ? pasteText(true) : QString();
        if (key == Key::Paste) QApplication::clipboard()->setText(clip);

        auto document = [&] { return words ? model_.wordDocument(column) : model_.edit[column]; };
        const QString before = document();
        Range r = words ? selectMemo(column) : selectEdit(column);
        // The key press first stops a running demonstration; a field that this
        // empties loses its selection, and the key lands at its start.
        model_.userActs();
        const QString now = document();
        if (now != before) r = {0, 0};

        sendKey(widget, code, text,
                key == Key::Paste ? Qt::ControlModifier : Qt::KeyboardModifiers());
        auto apply = [&](Range range, const QString& inserted) {
            if (words)
                model_.editWords(column, range.from, range.to, inserted);
            else
                model_.editDigits(column, range.from, range.to, inserted);
        };
        const std::string where = " in " + widget->objectName().toStdString();
        switch (key) {
        case Key::Character:
            apply(r, text);
            return "key " + shown(text) + where;
        case Key::Backspace:
            apply(backspaceRange(now, r), {});
            return "Backspace" + where;
        case Key::Delete:
            apply(deleteRange(now, r), {});
            return "Delete" + where;
        case Key::Return:
            if (words) apply(r, QStringLiteral("\n"));
            return "Return" + where;
        case Key::Paste:
            if (!words) {
                model_.pasteDigits(column, r.from, r.to, clip);
            } else if (wordAreaTakes(column, r, clip)) {
                apply(r, clip);
            } else {
                return "Ctrl+V refused, of " + shown(clip) + where;
            }
            return "Ctrl+V of " + shown(clip) + where;
        }
        return {};
    }

    // Ctrl+V over the whole text of a word area with number words, so that the
    // digit field above gets their digits: at times far more than it takes from
    // the keyboard, which its next change then fails to put into words.
    std::string pasteNumberOverWords()
    {
        const int column = below(2);
        QString clip;
        switch (below(3)) {
        case 0:
            clip = numberWords();
            break;
        case 1:
            clip = QStringLiteral("du šimtai ").repeated(40 + below(200));
            break;
        default:
            clip = QStringLiteral("šimtas ").repeated(1 + below(70)) + QStringLiteral("viena");
            break;
        }
        QApplication::clipboard()->setText(clip);
        QTextCursor cursor(memo(column)->document());
        cursor.select(QTextCursor::Document);
        memo(column)->setTextCursor(cursor);
        const int length = static_cast<int>(model_.wordDocument(column).size());
        sendKey(memo(column), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        model_.editWords(column, 0, length, clip);
        return "Ctrl+V over all of " + memo(column)->objectName().toStdString() + " of " +
               shown(clip);
    }

    // Tab moves the focus on and is no key press in a field; Escape is one, and
    // neither changes a text.
    std::string tabOrEscape()
    {
        const int column = below(2);
        QWidget* widget = chance(50) ? static_cast<QWidget*>(memo(column)) : edit(column);
        if (chance(50)) {
            sendKey(widget, Qt::Key_Tab, QStringLiteral("\t"));
            return "Tab in " + widget->objectName().toStdString();
        }
        model_.userActs();
        sendKey(widget, Qt::Key_Escape, QStringLiteral("\x1b"));
        return "Escape in " + widget->objectName().toStdString();
    }

    // A paste from the context menu: no click and no key press reach the window.
    // One that the field takes stops the demonstration first, as a key press does;
    // the field that this empties loses its selection (the model's pasteDigits
    // follows the same rule for the digit fields).
    std::string menuPaste(bool mayBeHuge, bool intoWords)
    {
        const int column = below(2);
        const QString clip = pasteText(mayBeHuge);
        QApplication::clipboard()->setText(clip);
        if (intoWords) {
            Range r = selectMemo(column);
            const std::string what =
                memo(column)->objectName().toStdString() + " of " + shown(clip);
            if (!wordAreaTakes(column, r, clip)) {
                memo(column)->paste();
                return "menu paste refused, into " + what;
            }
            const QString before = model_.wordDocument(column);
            model_.userActs();
            if (model_.wordDocument(column) != before) r = {0, 0};
            memo(column)->paste();
            model_.editWords(column, r.from, r.to, clip);
            return "menu paste into " + what;
        }
        const Range r = selectEdit(column);
        edit(column)->pasteClipboard();
        model_.pasteDigits(column, r.from, r.to, clip);
        return "menu paste into " + edit(column)->objectName().toStdString() + " of " + shown(clip);
    }

    std::string clickInField()
    {
        const int column = below(2);
        QWidget* target =
            chance(50) ? static_cast<QWidget*>(edit(column)) : memo(column)->viewport();
        const QPoint at(below(std::max(1, target->width())), below(std::max(1, target->height())));
        model_.userActs();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        return "click in " + target->objectName().toStdString() + "/" +
               target->parentWidget()->objectName().toStdString();
    }

    std::string clickOutside()
    {
        // A point of the window's own surface: between the columns or below the fields.
        QPoint at(form_->width() / 2, form_->height() / 2);
        for (int i = 0; i < 50 && form_->childAt(at); ++i)
            at = QPoint(below(form_->width()), below(form_->height()));
        if (form_->childAt(at)) return "no free point to click";
        model_.userActs();
        QTest::mouseClick(form_.get(), Qt::LeftButton, Qt::NoModifier, at);
        return "click on the window at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    }

    std::string resize()
    {
        const int w = chance(20) ? 200 - below(50) : 200 + below(1200);
        const int h = chance(20) ? 160 - below(50) : 160 + below(800);
        form_->resize(w, h);
        return "resize to " + std::to_string(w) + "x" + std::to_string(h);
    }

    std::string tick()
    {
        model_.tick();
        if (form_->Timer1->enabled()) form_->Timer1Timer();
        return "tick";
    }

    std::string demonstrationEvent()
    {
        const int kind = below(100);
        if (kind < 96) return tick();
        if (kind < 97) return resize();
        if (kind < 98) return tabOrEscape();
        return menuPaste(false, false);
    }

    std::string stoppingEvent()
    {
        switch (below(4)) {
        case 0:
            return keyEvent();
        case 1:
            return clickInField();
        case 2:
            return menuPaste(false, true);
        default:
            return clickOutside();
        }
    }

    // Select all and Delete in a field that holds a very long text, so that such
    // texts come and go and every event stays cheap.
    std::string clearLongField()
    {
        for (const int column : {0, 1}) {
            const bool words = model_.wordDocument(column).size() > 10000;
            if (!words && model_.edit[column].size() <= 10000) continue;
            QWidget* widget = words ? static_cast<QWidget*>(memo(column)) : edit(column);
            const int length = static_cast<int>(words ? model_.wordDocument(column).size()
                                                      : model_.edit[column].size());
            if (words) {
                QTextCursor cursor(memo(column)->document());
                cursor.select(QTextCursor::Document);
                memo(column)->setTextCursor(cursor);
                sendKey(widget, Qt::Key_Delete, QStringLiteral("\x7f"));
                model_.editWords(column, 0, length, {});
            } else {
                edit(column)->selectAll();
                sendKey(widget, Qt::Key_Delete, QStringLiteral("\x7f"));
                model_.editDigits(column, 0, length, {});
            }
            return "select all and Delete in " + widget->objectName().toStdString();
        }
        return {};
    }

    std::string userEvent()
    {
        if (chance(40))
            if (std::string cleared = clearLongField(); !cleared.empty()) return cleared;
        const int kind = below(100);
        if (kind < 75) return keyEvent();
        if (kind < 78) return pasteNumberOverWords();
        if (kind < 83) return menuPaste(true, chance(50));
        if (kind < 88) return clickInField();
        if (kind < 90) return clickOutside();
        if (kind < 94) return resize();
        if (kind < 96) return tabOrEscape();
        return tick();
    }

    // --- Comparison --------------------------------------------------------------

    // A digit string as the number it shows: the zeros that carry no value dropped,
    // "0" for zeros alone.
    static QString number(QString digits, int column)
    {
        if (digits.isEmpty()) return digits;
        if (column == 0)
            while (digits.size() > 1 && digits.front() == u'0')
                digits.remove(0, 1);
        else
            while (digits.size() > 1 && digits.back() == u'0')
                digits.chop(1);
        return digits;
    }

    static bool convertible(const QString& digits, int column)
    {
        try {
            dervolis::convert::keistiiteksta(digits.toStdString(), modeOf(column));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static dervolis::convert::Mode modeOf(int column)
    {
        return column == 0 ? dervolis::convert::Mode::Integer : dervolis::convert::Mode::Fraction;
    }

    // Why the column's two fields show different numbers, or "" when they agree or
    // the disagreement was just reported. Read from the window alone, not the model.
    std::string outOfStep(int column)
    {
        const QString digits = edit(column)->text();
        const QString words = memo(column)->text();
        if (digits != seen_[column][0] || words != seen_[column][1]) {
            // The column changed in this event: an error reported now excuses it,
            // as long as its digits really cannot be put into words.
            excused_[column] = reported_.size() > reportedBefore_ && !convertible(digits, column);
            seen_[column][0] = digits;
            seen_[column][1] = words;
        }
        const QString read = QString::fromStdString(
            dervolis::convert::keistiiskaiciu(words.toStdString(), modeOf(column)));
        if (excused_[column] || number(digits, column) == number(read, column)) return {};
        return "column " + std::to_string(column + 1) + " out of step: the digits " +
               shown(digits) + " but the words read " + shown(read);
    }

    bool check(const std::string& event)
    {
        ++events_;
        const qsizetype reportedNow = reported_.size();
        const auto remember = qScopeGuard([&] { reportedBefore_ = reportedNow; });
        recent_.push_back(event);
        if (recent_.size() > 40) recent_.pop_front();

        std::ostringstream out;
        auto text = [&](const char* name, const QString& window, const QString& model) {
            if (window != model)
                out << "\n  " << name << " window " << shown(window) << "\n  " << name << " model  "
                    << shown(model);
        };
        auto value = [&](const char* name, long long window, long long model) {
            if (window != model)
                out << "\n  " << name << " window " << window << ", model " << model;
        };
        text("Edit1", form_->Edit1->text(), model_.edit[0]);
        text("Edit2", form_->Edit2->text(), model_.edit[1]);
        text("Memo1", form_->Memo1->text(), model_.memo[0]);
        text("Memo2", form_->Memo2->text(), model_.memo[1]);
        value("MATS", form_->MATS, model_.MATS[0]);
        value("EATS", form_->EATS, model_.EATS[0]);
        value("MATS2", form_->MATS2, model_.MATS[1]);
        value("EATS2", form_->EATS2, model_.EATS[1]);
        value("Timer1.Enabled", form_->Timer1->enabled(), model_.timerEnabled);
        value("AUTO", form_->demo.AUTO, model_.AUTO);
        value("LAIKAS", form_->demo.LAIKAS, model_.LAIKAS);
        value("errors reported", reported_.size(), model_.reported.size());
        if (form_->width() < 200 || form_->height() < 160)
            out << "\n  the window is " << form_->width() << "x" << form_->height()
                << ", below its minimum of 200x160";
        if (!reported_.isEmpty() && reported_.size() == model_.reported.size())
            text("last error", reported_.last(), model_.reported.last());
        for (const int column : {0, 1})
            if (std::string why = outOfStep(column); !why.empty()) out << "\n  " << why;
        if (trace_)
            std::fprintf(
                stderr,
                "%d %s\n  Edit1 %s Memo1 %s\n  Edit2 %s Memo2 %s\n  flags %d%d%d%d, %d errors\n",
                events_, event.c_str(), shown(model_.edit[0], 30).c_str(),
                shown(model_.memo[0], 30).c_str(), shown(model_.edit[1], 30).c_str(),
                shown(model_.memo[1], 30).c_str(), model_.MATS[0], model_.EATS[0], model_.MATS[1],
                model_.EATS[1], static_cast<int>(model_.reported.size()));
        if (out.str().empty()) return true;

        out << "\n  model: Edit1 " << shown(model_.edit[0]) << "\n         Memo1 "
            << shown(model_.memo[0]) << "\n         Edit2 " << shown(model_.edit[1])
            << "\n         Memo2 " << shown(model_.memo[1]);
        std::ostringstream history;
        for (const std::string& e : recent_)
            history << "\n    " << e;
        ADD_FAILURE() << "window and model differ after event " << events_ << " (" << event
                      << "):" << out.str() << "\n  the last events:" << history.str();
        return false;
    }

    std::mt19937 random_;
    WindowModel model_;
    std::unique_ptr<TForm1> form_;
    QStringList reported_;
    dervolis::ui::ExceptionReporter previousReporter_;
    int events_ = 0;
    std::deque<std::string> recent_;
    qsizetype reportedBefore_ = 0;     ///< errors reported before the event being checked
    QString seen_[2][2];               ///< each column's digits and words at the last check
    bool excused_[2] = {false, false}; ///< the column's last change was reported as an error
    bool trace_ = qEnvironmentVariableIsSet("MONKEY_TRACE"); ///< every event and the model's state
};

struct Episode {
    unsigned seed;
    int demoEvents; ///< events while the demonstration runs, mostly ticks
    int userEvents;
};

void PrintTo(const Episode& e, std::ostream* out)
{
    *out << "seed " << e.seed;
}

class WindowMonkey : public testing::TestWithParam<Episode> {};

TEST_P(WindowMonkey, WindowAgreesWithModelAfterEveryEvent)
{
    Monkey monkey(GetParam().seed);
    EXPECT_TRUE(monkey.run(GetParam().demoEvents, GetParam().userEvents));
}

// Demonstration phases of different lengths, so that the stop comes in every
// state of the cycle: a cycle takes some 600 to 1000 ticks.
INSTANTIATE_TEST_SUITE_P(Seeds, WindowMonkey,
                         testing::Values(Episode{1, 40, 4000}, Episode{2, 400, 4000},
                                         Episode{3, 900, 4000}, Episode{4, 1500, 4000},
                                         Episode{5, 2500, 4000}, Episode{6, 3500, 3000},
                                         Episode{7, 6000, 3000}, Episode{8, 200, 5000},
                                         Episode{9, 1200, 0}),
                         [](const testing::TestParamInfo<Episode>& param) {
                             return "Seed" + std::to_string(param.param.seed);
                         });

} // namespace
