// SPDX-License-Identifier: MIT
#include "ui/words_note.h"

#include "convert/to_digits.h"
#include "numbers/catalogue.h"
#include "text/text.h"
#include "ui/exception_report.h"
#include "ui/memo_control.h"
#include "ui/number_paste.h"
#include "ui/refusal_tip.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QToolTip>
#include <string>
#include <utility>

namespace dervolis::ui {

// The window's own reading of the words (the lenient one, which emptied the digit
// field) tells which word cannot be placed and why; the core's catalogue of refusals
// words that in the window's language, without a column (the note stands at the words).
QString wordsRefusalNote(const QString& words, convert::Mode mode)
{
    using Code = numbers::Message::Code;
    const std::string utf8 = words.toStdString();
    const convert::Reading reading = convert::readWords(utf8, mode, convert::Strictness::Lenient);
    const auto shown = [&](convert::Span span) {
        return text::showText(std::string_view(utf8).substr(span.begin, span.end - span.begin));
    };
    numbers::Message message;
    switch (reading.refusal) {
    case convert::Refusal::None:
    case convert::Refusal::Blank:
        return {};
    case convert::Refusal::NotANumberWord:
        message.code = Code::NotANumberWord;
        break;
    case convert::Refusal::FractionWord:
        message.code = Code::FractionWord;
        break;
    case convert::Refusal::DenominatorInside:
        message.code = Code::DenominatorInside;
        break;
    case convert::Refusal::ZeroNotAlone:
        message.code = Code::ZeroNotAlone;
        break;
    case convert::Refusal::CannotEndNumerator:
        message.code = Code::CannotEndNumerator;
        break;
    case convert::Refusal::CannotStandBefore:
        message.code = Code::CannotStandBefore;
        message.next = shown(reading.next);
        break;
    case convert::Refusal::NoNumerator:
        message.code = Code::NoNumerator;
        break;
    case convert::Refusal::WrongForm: // the window takes any form of a scale word
        return {};
    }
    message.text = text::showText(utf8);
    message.word = shown(reading.word);
    return QString::fromStdString(numbers::worded(message, noteLanguage()));
}

WordsNote::WordsNote(MemoControl* area, convert::Mode mode, std::function<bool()> enabled)
    : QObject(area), area_(area), mode_(mode), enabled_(std::move(enabled))
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPause);
    connect(&pause_, &QTimer::timeout, this, [this] { showNote(false); });
    connect(area_, &MemoControl::changed, this, &WordsNote::onChanged);
    area_->installEventFilter(this);
}

void WordsNote::onChanged()
{
    // A note about the text as it was is wrong now.
    if (!shown_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == shown_)
        QToolTip::hideText();
    shown_.clear();
    if (enabled_())
        pause_.start();
    else
        pause_.stop();
}

bool WordsNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != area_ || event->type() != QEvent::FocusOut) return false;
    // Leaving for another field or another place in the window; not for a menu
    // that opens over the area, nor for another window.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    pause_.stop();
    if (reason == Qt::MouseFocusReason) {
        showNote(true); // once the click that moved the focus is released, which hides tips
        return false;
    }
    // Once the focus has moved: the next field's gaining it would hide the note.
    QTimer::singleShot(0, this, [this] { showNote(false); });
    return false;
}

void WordsNote::showNote(bool afterClick)
{
    try {
        if (!shown_.isEmpty() || !enabled_()) return;
        const QString note = wordsRefusalNote(area_->text(), mode_);
        if (note.isEmpty()) return;
        shown_ = note;
        if (afterClick)
            showRefusalTipAfterClick(area_, note);
        else
            showRefusalTip(area_, note);
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace dervolis::ui
