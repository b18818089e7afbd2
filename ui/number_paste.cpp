// SPDX-License-Identifier: MIT
#include "ui/number_paste.h"

#include "numbers/catalogue.h"
#include "numbers/written_number.h"
#include "ui/edit_control.h"

#include <QCoreApplication>

namespace dervolis::ui {
namespace {

// Accepts ASCII digits alone, not those of other scripts; an empty text passes too.
bool onlyDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

NumberPaste refused(QString why)
{
    return {NumberPaste::Kind::Refused, {}, {}, std::move(why)};
}

} // namespace

// With no matching translation installed, translate() hands back its source text "English", so
// English is also the fallback.
numbers::Language noteLanguage()
{
    // The window's catalogue names the language the core's catalogue words its notes in.
    return QCoreApplication::translate("RefusalLanguage", "English") == u"Lithuanian"
               ? numbers::Language::Lithuanian
               : numbers::Language::English;
}

QString refusalNote(const numbers::Refusal& refusal)
{
    return QString::fromStdString(numbers::worded(numbers::messageOf(refusal), noteLanguage()));
}

NumberPaste readNumberPaste(const QString& pasted, int integerLimit, int fractionLimit)
{
    // A line copied with its line end is read without it.
    QString text = pasted;
    // Just one line feed goes: a second one, or the CR of a CR LF, stays and sends the text on to
    // readWrittenNumber().
    if (text.endsWith(u'\n')) text.chop(1);
    if (onlyDigits(text)) return {NumberPaste::Kind::Insert, text, {}, {}};
    numbers::WrittenNumber number;
    try {
        number = numbers::readWrittenNumber(text.toStdString());
    } catch (const numbers::WrittenNumberError& error) {
        return refused(refusalNote(error.refusal()));
    }
    const QString trimmed = text.trimmed();
    // The parsed number is asked only about a minus, so a plus is looked for in the text, past
    // leading blanks.
    if (number.negative || trimmed.startsWith(u'+'))
        return refused(QCoreApplication::translate(
            "NumberPaste", "No sign here: the digit fields hold a number without + or −"));
    const QString integer = QString::fromStdString(number.integer);
    const QString fraction = QString::fromStdString(number.fraction);
    // The text decides, not an empty fraction: "12." has none, yet must give Both so that the
    // fraction field is emptied.
    if (!trimmed.contains(u',') && !trimmed.contains(u'.'))
        return {NumberPaste::Kind::Insert, integer, {}, {}};
    // Both replaces whole fields, so each part must fit its own field; Insert results have
    // returned above, unmeasured.
    if (integer.size() > integerLimit) return refused(EditControl::tooManyDigitsNote(integerLimit));
    if (fraction.size() > fractionLimit)
        return refused(EditControl::tooManyDigitsNote(fractionLimit));
    return {NumberPaste::Kind::Both, integer, fraction, {}};
}

} // namespace dervolis::ui
