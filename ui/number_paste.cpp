// SPDX-License-Identifier: MIT
#include "ui/number_paste.h"

#include "numbers/written_number.h"
#include "ui/edit_control.h"

#include <QCoreApplication>

namespace dervolis::ui {
namespace {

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

// The user's text as the reader's message quotes it.
QString quoted(const numbers::Refusal& refusal)
{
    return quotedInNote(QString::fromStdString(refusal.text), refusal.length);
}

// A character as the reader's message names it.
QString named(const numbers::NamedCharacter& character)
{
    const QString name = QString::fromStdString(character.name);
    switch (character.form) {
    case numbers::NamedCharacter::Form::Itself:
        return QCoreApplication::translate("NumberPaste", "'%1'").arg(name);
    case numbers::NamedCharacter::Form::CodePoint:
        break;
    case numbers::NamedCharacter::Form::Bytes:
        return character.name.size() <= 4
                   ? QCoreApplication::translate("NumberPaste", "the byte %1").arg(name)
                   : QCoreApplication::translate("NumberPaste", "the bytes %1").arg(name);
    }
    return name;
}

} // namespace

QString quotedInNote(const QString& shown, std::size_t length)
{
    if (length == 0) return QCoreApplication::translate("NumberPaste", "\"%1\"").arg(shown);
    const int characters = static_cast<int>(length);
    return QCoreApplication::translate("NumberPaste", "\"%1...\" (%n characters)", nullptr,
                                       characters)
        .arg(shown);
}

QString refusalNote(const numbers::Refusal& refusal)
{
    using Kind = numbers::Refusal::Kind;
    const QString text = quoted(refusal);
    const QString character = named(refusal.character);
    const QString column = QString::number(refusal.column);
    switch (refusal.kind) {
    case Kind::NotADigit:
        return QCoreApplication::translate("NumberPaste", "%1: %2 at column %3 is not a digit")
            .arg(text, character, column);
    case Kind::NotUtf8:
        return (refusal.character.name.size() <= 4
                    ? QCoreApplication::translate("NumberPaste",
                                                  "%1: %2 at column %3 is not valid UTF-8")
                    : QCoreApplication::translate("NumberPaste",
                                                  "%1: %2 at column %3 are not valid UTF-8"))
            .arg(text, character, column);
    case Kind::NoDigits:
        return QCoreApplication::translate("NumberPaste", "%1: no digits").arg(text);
    case Kind::LongFirstGroup:
        return QCoreApplication::translate("NumberPaste",
                                           "%1: the first group must have one to three digits")
            .arg(text);
    case Kind::ShortGroup:
        return QCoreApplication::translate("NumberPaste",
                                           "%1: a group after a separator must have three digits")
            .arg(text);
    case Kind::MixedSeparators:
        return QCoreApplication::translate(
                   "NumberPaste",
                   "%1: %2 at column %3 differs from the group separator at column %4")
            .arg(text, character, column, QString::number(refusal.separatorColumn));
    case Kind::SecondDecimalSeparator:
        return QCoreApplication::translate("NumberPaste",
                                           "%1: a second decimal separator at column %2")
            .arg(text, column);
    case Kind::DoubledSeparator:
        return QCoreApplication::translate("NumberPaste",
                                           "%1: more than one separator at column %2")
            .arg(text, column);
    case Kind::BlankBetweenGroups:
        return QCoreApplication::translate("NumberPaste",
                                           "%1: %2 at column %3 cannot separate groups of digits")
            .arg(text, character, column);
    case Kind::GroupedFraction:
        return QCoreApplication::translate(
                   "NumberPaste",
                   "%1: %2 at column %3: the digits after the decimal separator are not grouped")
            .arg(text, character, column);
    case Kind::BlankBeforeDecimalSeparator:
        return QCoreApplication::translate(
                   "NumberPaste", "%1: %2 at column %3 stands before the decimal separator")
            .arg(text, character, column);
    }
    return text;
}

NumberPaste readNumberPaste(const QString& pasted, int integerLimit, int fractionLimit)
{
    // A line copied with its line end is read without it.
    QString text = pasted;
    if (text.endsWith(u'\n')) text.chop(1);
    if (onlyDigits(text)) return {NumberPaste::Kind::Insert, text, {}, {}};
    numbers::WrittenNumber number;
    try {
        number = numbers::readWrittenNumber(text.toStdString());
    } catch (const numbers::WrittenNumberError& error) {
        return refused(refusalNote(error.refusal()));
    }
    const QString trimmed = text.trimmed();
    if (number.negative || trimmed.startsWith(u'+'))
        return refused(QCoreApplication::translate(
            "NumberPaste", "No sign here: the digit fields hold a number without + or −"));
    const QString integer = QString::fromStdString(number.integer);
    const QString fraction = QString::fromStdString(number.fraction);
    if (!trimmed.contains(u',') && !trimmed.contains(u'.'))
        return {NumberPaste::Kind::Insert, integer, {}, {}};
    if (integer.size() > integerLimit) return refused(EditControl::tooManyDigitsNote(integerLimit));
    if (fraction.size() > fractionLimit)
        return refused(EditControl::tooManyDigitsNote(fractionLimit));
    return {NumberPaste::Kind::Both, integer, fraction, {}};
}

} // namespace dervolis::ui
