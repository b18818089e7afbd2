// SPDX-License-Identifier: MIT
// The cost of one keystroke's whole synchronisation in the window, beside the
// bare Qt writes that the keystroke makes anyway (Qt Test's QBENCHMARK, offscreen).
//
// One round is two real keystrokes that bring the fields back to where they
// started: a character typed at the end of a field, then Backspace.
// - dervolis: the keystrokes go to the window's own field; its change handler
//   converts and writes the partner field, whose change handler takes the echo.
// - bare: the same keystrokes go to a plain QLineEdit or QPlainTextEdit set up like
//   the window's field, and the partner's new text, computed beforehand, is set on
//   a plain partner control: what Qt has to do for that keystroke in any program.
// Each QBENCHMARK iteration runs one round of each side; the medians of the
// rounds and their ratio are printed at the end for each case.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "ui/edit_control.h"
#include "ui/form1.h"
#include "ui/memo_control.h"
#include "ui/timer.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using dervolis::convert::keistiiskaiciu;
using dervolis::convert::keistiiteksta;
using dervolis::convert::Mode;
using dervolis::ui::TForm1;

QString randomDigits(std::size_t length)
{
    std::mt19937 random(186);
    std::uniform_int_distribution<int> digit(0, 9), leading(1, 9);
    QString digits;
    for (std::size_t i = 0; i < length; ++i)
        digits += QChar(u'0' + (i == 0 ? leading(random) : digit(random)));
    return digits;
}

QString words(const QString& digits)
{
    return QString::fromStdString(keistiiteksta(digits.toStdString(), Mode::Integer));
}

QString digitsOf(const QString& text)
{
    return QString::fromStdString(keistiiskaiciu(text.toStdString(), Mode::Integer));
}

/// "du šimtai " repeated to about `bytes` bytes of UTF-8: a pasted valid text.
QString longWordText(qsizetype bytes)
{
    const QString unit = QStringLiteral("du šimtai ");
    const qsizetype unitBytes = unit.toUtf8().size();
    QString text;
    while ((text.size() / unit.size() + 1) * unitBytes <= bytes)
        text += unit;
    return text;
}

/// Which field the keystrokes go to, and what it holds before them.
struct Case {
    bool wordArea;  ///< Memo1, else Edit1
    QString before; ///< the field's text; the keystrokes type `typed` after it and remove it
    QChar typed;
};

class WindowBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString digits185 = randomDigits(185);
        cases_["Edit1Change, 186 digits"] = {false, digits185, u'7'};
        cases_["Memo1Change, words of 186 digits"] = {true, words(digits185 + u'7'), u'x'};
        cases_["Memo1Change, 100 KB pasted text"] = {true, longWordText(100'000), u'x'};
        // Typing can grow a word area beyond what a paste may bring.
        cases_["Memo1Change, 1 MB typed text"] = {true, longWordText(1'000'000), u'x'};
    }

    void keystroke_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : cases_.keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void keystroke()
    {
        QFETCH(QString, name);
        const Case& c = cases_[name];

        TForm1 form;
        dervolis::ui::Form1 = &form;
        form.Timer1->setEnabled(false); // no demonstration
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // The bare controls: plain Qt, with the window's fonts, sizes and wrapping,
        // in a window of their own.
        QWidget bareWindow;
        bareWindow.resize(form.size());
        QLineEdit bareEdit(&bareWindow);
        bareEdit.setFont(form.Edit1->font());
        bareEdit.setGeometry(form.Edit1->geometry());
        QPlainTextEdit bareMemo(&bareWindow);
        bareMemo.setFont(form.Memo1->font());
        bareMemo.setGeometry(form.Memo1->geometry());
        bareMemo.setLineWrapMode(form.Memo1->lineWrapMode());
        bareMemo.setWordWrapMode(form.Memo1->wordWrapMode());
        bareMemo.setVerticalScrollBarPolicy(form.Memo1->verticalScrollBarPolicy());
        bareMemo.setHorizontalScrollBarPolicy(form.Memo1->horizontalScrollBarPolicy());
        bareWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bareWindow));

        const QString after = c.before + c.typed;
        QWidget* field = nullptr;
        QWidget* bareField = nullptr;
        std::function<void()> partnerAfter, partnerBefore; // the bare partner writes
        if (c.wordArea) {
            form.Memo1->writeText(c.before);
            form.Memo1->moveCaretToEnd();
            bareMemo.setPlainText(c.before);
            bareMemo.moveCursor(QTextCursor::End);
            bareEdit.setText(digitsOf(c.before));
            field = form.Memo1;
            bareField = &bareMemo;
            const QString digitsAfter = digitsOf(after), digitsBefore = digitsOf(c.before);
            QVERIFY(digitsAfter != digitsBefore); // each keystroke makes a real write
            partnerAfter = [&bareEdit, digitsAfter] { bareEdit.setText(digitsAfter); };
            partnerBefore = [&bareEdit, digitsBefore] { bareEdit.setText(digitsBefore); };
        } else {
            form.Edit1->writeText(c.before);
            bareEdit.setText(c.before);
            bareMemo.setPlainText(words(c.before));
            field = form.Edit1;
            bareField = &bareEdit;
            const QString wordsAfter = words(after), wordsBefore = words(c.before);
            partnerAfter = [&bareMemo, wordsAfter] { bareMemo.setPlainText(wordsAfter); };
            partnerBefore = [&bareMemo, wordsBefore] { bareMemo.setPlainText(wordsBefore); };
        }

        const auto ours = [&] {
            QTest::keyClick(field, c.typed.toLatin1());
            QTest::keyClick(field, Qt::Key_Backspace);
        };
        const auto bare = [&] {
            QTest::keyClick(bareField, c.typed.toLatin1());
            partnerAfter();
            QTest::keyClick(bareField, Qt::Key_Backspace);
            partnerBefore();
        };
        // One round of each outside the timing, and a check that the window did its work.
        ours();
        bare();
        QCOMPARE(form.Edit1->text(), c.wordArea ? digitsOf(c.before) : c.before);
        QCOMPARE(form.Memo1->text(), c.wordArea ? c.before : words(c.before));
        QVERIFY(!form.MATS && !form.EATS);

        // The two sides take turns, so that a change in the machine's load between
        // them touches both; each round is timed on its own, for the medians.
        Samples& samples = samples_[name];
        QElapsedTimer clock;
        QBENCHMARK
        {
            clock.start();
            ours();
            samples.dervolis.push_back(clock.nsecsElapsed());
            clock.start();
            bare();
            samples.bare.push_back(clock.nsecsElapsed());
        }
        dervolis::ui::Form1 = nullptr;
    }

    void cleanupTestCase()
    {
        std::printf("\nA keystroke (typed, then Backspace), medians of the rounds, as a "
                    "multiple of the bare Qt writes (target at most 1.2x)\n");
        for (auto it = samples_.begin(); it != samples_.end(); ++it) {
            const double ours = median(it->dervolis), bare = median(it->bare);
            const double ratio = ours / bare;
            std::printf("%-36s dervolis %10.1f us   bare %10.1f us   %5.2fx %s (%lld rounds)\n",
                        qPrintable(it.key()), ours / 1e3, bare / 1e3, ratio,
                        ratio <= 1.2 ? "met" : "MISSED",
                        static_cast<long long>(it->dervolis.size()));
        }
        // A keystroke must also be quick in itself, however long the text.
        if (const auto it = samples_.find(QStringLiteral("Memo1Change, 1 MB typed text"));
            it != samples_.end()) {
            const double ours = median(it->dervolis) / 2e6; // a round is two keystrokes
            std::printf("%-36s one keystroke %8.1f ms; target under 100 ms: %s\n",
                        qPrintable(it.key()), ours, ours < 100 ? "met" : "MISSED");
        }
    }

private:
    struct Samples {
        std::vector<qint64> dervolis; ///< ns per round
        std::vector<qint64> bare;
    };

    static double median(std::vector<qint64> values)
    {
        if (values.empty()) return 0;
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return static_cast<double>(*middle);
    }

    QMap<QString, Case> cases_;
    QMap<QString, Samples> samples_;
};

} // namespace

QTEST_MAIN(WindowBench)
#include "window_bench.moc"
