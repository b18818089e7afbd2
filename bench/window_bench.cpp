// The cost of one keystroke's whole synchronisation in the window, beside the
// bare Qt writes that the keystroke makes anyway (Qt Test's QBENCHMARK, offscreen).
//
// One iteration is two real keystrokes that bring the fields back to where they
// started: a character typed at the end of a field, then Backspace.
// - dervolis: the keystrokes go to the window's own field; its change handler
//   converts and writes the partner field, whose change handler takes the echo.
// - bare: the same keystrokes go to a plain QLineEdit or QPlainTextEdit set up like
//   the window's field, and the partner's new text, computed beforehand, is set on
//   a plain partner control: what Qt has to do for that keystroke in any program.
// The ratio dervolis / bare is printed at the end for each case.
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
#include <cstdio>
#include <functional>
#include <random>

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
    }

    void keystroke_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bare");
        for (const QString& name : cases_.keys()) {
            QTest::newRow(qPrintable(name + " / dervolis")) << name << false;
            QTest::newRow(qPrintable(name + " / bare Qt")) << name << true;
        }
    }

    void keystroke()
    {
        QFETCH(QString, name);
        QFETCH(bool, bare);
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
        std::function<void()> partnerAfter, partnerBefore; // the bare partner writes
        if (c.wordArea) {
            form.Memo1->writeText(c.before);
            form.Memo1->moveCaretToEnd();
            bareMemo.setPlainText(c.before);
            bareMemo.moveCursor(QTextCursor::End);
            bareEdit.setText(digitsOf(c.before));
            field = bare ? static_cast<QWidget*>(&bareMemo) : form.Memo1;
            const QString digitsAfter = digitsOf(after), digitsBefore = digitsOf(c.before);
            QVERIFY(digitsAfter != digitsBefore); // each keystroke makes a real write
            partnerAfter = [&bareEdit, digitsAfter] { bareEdit.setText(digitsAfter); };
            partnerBefore = [&bareEdit, digitsBefore] { bareEdit.setText(digitsBefore); };
        } else {
            form.Edit1->writeText(c.before);
            bareEdit.setText(c.before);
            bareMemo.setPlainText(words(c.before));
            field = bare ? static_cast<QWidget*>(&bareEdit) : form.Edit1;
            const QString wordsAfter = words(after), wordsBefore = words(c.before);
            partnerAfter = [&bareMemo, wordsAfter] { bareMemo.setPlainText(wordsAfter); };
            partnerBefore = [&bareMemo, wordsBefore] { bareMemo.setPlainText(wordsBefore); };
        }

        const auto twoKeystrokes = [&] {
            QTest::keyClick(field, c.typed.toLatin1());
            if (bare) partnerAfter();
            QTest::keyClick(field, Qt::Key_Backspace);
            if (bare) partnerBefore();
        };
        // One round outside the timing, and a check that the window did its work.
        twoKeystrokes();
        if (!bare) {
            QCOMPARE(form.Edit1->text(), c.wordArea ? digitsOf(c.before) : c.before);
            QCOMPARE(form.Memo1->text(), c.wordArea ? c.before : words(c.before));
            QVERIFY(!form.MATS && !form.EATS);
        }

        QElapsedTimer clock;
        qint64 nanoseconds = 0, rounds = 0;
        QBENCHMARK
        {
            clock.start();
            twoKeystrokes();
            nanoseconds += clock.nsecsElapsed();
            ++rounds;
        }
        // Summed over the runs of this function (Qt Test's -median runs it again).
        Total& total = (bare ? bare_ : dervolis_)[name];
        total.nanoseconds += nanoseconds;
        total.rounds += rounds;
        dervolis::ui::Form1 = nullptr;
    }

    void cleanupTestCase()
    {
        std::printf("\nA keystroke (typed, then Backspace) as a multiple of the bare Qt "
                    "writes (target at most 1.2x)\n");
        for (const QString& name : cases_.keys()) {
            if (!dervolis_.contains(name) || !bare_.contains(name)) continue;
            const double ours = dervolis_[name].perRound(), bare = bare_[name].perRound();
            const double ratio = ours / bare;
            std::printf("%-36s dervolis %10.1f us   bare %10.1f us   %5.2fx %s\n", qPrintable(name),
                        ours / 1e3, bare / 1e3, ratio, ratio <= 1.2 ? "met" : "MISSED");
        }
    }

private:
    struct Total {
        qint64 nanoseconds = 0;
        qint64 rounds = 0;
        double perRound() const
        {
            return static_cast<double>(nanoseconds) / static_cast<double>(rounds);
        }
    };
    QMap<QString, Case> cases_;
    QMap<QString, Total> dervolis_;
    QMap<QString, Total> bare_;
};

} // namespace

QTEST_MAIN(WindowBench)
#include "window_bench.moc"
