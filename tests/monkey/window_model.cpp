// SPDX-License-Identifier: MIT
#include "window_model.h"

#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "numbers/written_number.h"
#include "ui/exception_report.h"

namespace dervolis::monkey {

using convert::Mode;

namespace {

Mode modeOf(int column)
{
    return column == 0 ? Mode::Integer : Mode::Fraction;
}

bool onlyDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Whether `after` is `before` with some characters taken out.
bool onlyRemoves(const QString& before, const QString& after)
{
    if (after.size() >= before.size()) return false;
    qsizetype at = 0;
    for (const QChar c : before)
        if (at < after.size() && after[at] == c) ++at;
    return at == after.size();
}

QString withLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString withCrLf(QString document)
{
    document.replace(u'\n', QStringLiteral("\r\n"));
    return document;
}

} // namespace

WindowModel::WindowModel(int integerLimit, int fractionLimit, Draw draw)
    : limit_{integerLimit, fractionLimit}, draw_(std::move(draw))
{
}

void WindowModel::writeEdit(int column, const QString& text)
{
    if (text == edit[column]) return; // a write compares first
    edit[column] = text;
    editChanged(column);
}

void WindowModel::writeMemo(int column, const QString& text)
{
    if (text == memo[column]) return;
    const QString now = withCrLf(withLineBreaks(text));
    if (now == memo[column]) return; // other line ends, same lines: no change event
    memo[column] = now;
    memoChanged(column);
}

void WindowModel::editChanged(int column)
{
    if (MATS[column]) {
        MATS[column] = false;
        return;
    }
    std::string words;
    try {
        words = convert::keistiiteksta(edit[column].toStdString(), modeOf(column));
    } catch (const convert::ConversionError&) {
        // Reported in the window's words; the word area keeps its text and no flag is set.
        reported << ui::exceptionMessage(std::current_exception());
        return;
    }
    // The flag is up only during the write: a write that changes nothing raises
    // no change event, and nothing waits for one afterwards.
    EATS[column] = true;
    writeMemo(column, QString::fromStdString(words));
    EATS[column] = false;
}

void WindowModel::memoChanged(int column)
{
    if (EATS[column]) {
        EATS[column] = false;
        return;
    }
    const QString digits =
        QString::fromStdString(convert::keistiiskaiciu(memo[column].toStdString(), modeOf(column)));
    MATS[column] = true;
    writeEdit(column, digits);
    MATS[column] = false;
}

void WindowModel::userActs()
{
    if (!timerEnabled) return;
    timerEnabled = false;
    writeMemo(0, {}); // the timer's stop handler
    writeMemo(1, {});
}

void WindowModel::editDigits(int column, int from, int to, const QString& inserted)
{
    const QString before = edit[column];
    const QString after = before.left(from) + inserted + before.mid(to);
    if (after == before) return; // e.g. a digit typed over the same selected digit
    const bool fits = after.size() <= limit_[column];
    if (!onlyRemoves(before, after) && !(onlyDigits(after) && fits)) return; // refused
    edit[column] = after;
    editChanged(column);
}

void WindowModel::pasteDigits(int column, int from, int to, const QString& text)
{
    // A paste that the field takes stops the demonstration first, as a key press
    // does; a field that this empties loses its selection, and the paste lands at
    // its start.
    auto insert = [&](const QString& digits) {
        if (!digits.isEmpty() && digits.size() <= limit_[column]) {
            const QString before = edit[column];
            userActs();
            if (edit[column] != before) from = to = 0;
        }
        editDigits(column, from, to, digits);
    };
    QString pasted = text;
    if (pasted.endsWith(u'\n')) pasted.chop(1);
    if (onlyDigits(pasted)) {
        insert(pasted);
        return;
    }
    numbers::WrittenNumber number;
    try {
        number = numbers::readWrittenNumber(pasted.toStdString());
    } catch (const numbers::NumberError&) {
        return;
    }
    const QString trimmed = pasted.trimmed();
    if (number.negative || trimmed.startsWith(u'+')) return;
    const QString integer = QString::fromStdString(number.integer);
    const QString fraction = QString::fromStdString(number.fraction);
    if (!trimmed.contains(u',') && !trimmed.contains(u'.')) {
        insert(integer);
        return;
    }
    if (integer.size() > limit_[0] || fraction.size() > limit_[1]) return;
    userActs();
    editDigits(0, 0, static_cast<int>(edit[0].size()), integer);
    editDigits(1, 0, static_cast<int>(edit[1].size()), fraction);
}

QString WindowModel::wordDocument(int column) const
{
    return withLineBreaks(memo[column]);
}

void WindowModel::editWords(int column, int from, int to, const QString& inserted)
{
    const QString document = wordDocument(column);
    const QString after =
        withCrLf(document.left(from) + withLineBreaks(inserted) + document.mid(to));
    if (after == memo[column]) return;
    memo[column] = after;
    memoChanged(column);
}

void WindowModel::drawDigits(bool integer)
{
    const int count = integer ? draw_(4, 19) : draw_(4, 18);
    M = static_cast<std::uint8_t>(count);
    for (int w = 1; w <= count; ++w) {
        const bool nonZero = integer ? w == 1 : w == count;
        AUTDERVOLIS += static_cast<char>('0' + draw_(nonZero ? 1 : 0, 10));
    }
}

void WindowModel::typeLetter(int column)
{
    std::size_t n = 1;
    for (const char* letter : {"š", "Š", "č", "ų", "ū"})
        if (AUTDERVOLIS.starts_with(letter)) n = 2;
    if (n == 1 && AUTDERVOLIS.front() == ' ') LAIKAS = -25;
    AUTDERVOLIS2 += AUTDERVOLIS.substr(0, n);
    writeMemo(column, QString::fromStdString(AUTDERVOLIS2));
    AUTDERVOLIS.erase(0, n);
}

// One digit of the number in AUTDERVOLIS into a digit field; when all are typed,
// the phase ends and `next` follows.
void WindowModel::typeDigit(int column, std::uint8_t next)
{
    if (ILGED < M) {
        ++ILGED;
        LAIKAS = -10;
        writeEdit(column, QString::fromStdString(AUTDERVOLIS.substr(0, ILGED)));
        return;
    }
    AUTO = next;
    if (next == 5) LAIKAS = -30;
    AUTDERVOLIS.clear();
    ILGED = 0;
}

// One letter of the words in AUTDERVOLIS into a word area; when all are typed,
// the phase ends and `next` follows.
void WindowModel::typeWords(int column, std::uint8_t next)
{
    if (!AUTDERVOLIS.empty()) {
        typeLetter(column);
        return;
    }
    AUTO = next;
    AUTDERVOLIS.clear();
    AUTDERVOLIS2.clear();
    LAIKAS = -30;
}

// The steps in their order; each tests AUTO as the steps before it left it.
void WindowModel::tick()
{
    if (!timerEnabled) return;
    if (LAIKAS < 0) {
        ++LAIKAS;
        return;
    }
    if (AUTO == 1 || AUTO == 5) {
        drawDigits(true);
        if (AUTO == 1) {
            AUTO = 2;
            writeEdit(0, {});
            writeEdit(1, {});
        } else {
            writeEdit(0, QString::fromStdString(AUTDERVOLIS));
            AUTDERVOLIS = memo[0].toStdString();
            writeEdit(0, {});
            writeEdit(1, {});
            AUTO = 6;
        }
    }
    if (AUTO == 2) typeDigit(0, 3);
    if (AUTO == 3 || AUTO == 7) {
        drawDigits(false);
        if (AUTO == 3) {
            AUTO = 4;
        } else {
            writeEdit(1, QString::fromStdString(AUTDERVOLIS));
            AUTDERVOLIS = memo[1].toStdString();
            writeEdit(1, {});
            AUTO = 8;
        }
    }
    if (AUTO == 4) typeDigit(1, 5);
    if (AUTO == 6) typeWords(0, 7);
    if (AUTO == 8) typeWords(1, 1);
}

} // namespace dervolis::monkey
