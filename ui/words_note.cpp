// SPDX-License-Identifier: MIT
#include "ui/words_note.h"

#include "convert/to_digits.h"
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
namespace {

// Text as a note quotes it: in the window's quotation marks, shown as messages show it.
QString quotedText(std::string_view text)
{
    const text::ShownText shown = text::showText(text);
    return quotedInNote(QString::fromStdString(shown.text), shown.length);
}

} // namespace

// The window's own reading of the words (the lenient one, which emptied the digit
// field) tells which word cannot be placed and why; the note words that.
QString wordsRefusalNote(const QString& words, convert::Mode mode)
{
    const std::string utf8 = words.toStdString();
    const convert::Reading reading = convert::readWords(utf8, mode, convert::Strictness::Lenient);
    const auto word = [&](convert::Span span) {
        return quotedText(std::string_view(utf8).substr(span.begin, span.end - span.begin));
    };
    const char* note = nullptr;
    switch (reading.refusal) {
    case convert::Refusal::None:
    case convert::Refusal::Blank:
        return {};
    case convert::Refusal::NotANumberWord:
        note = QT_TRANSLATE_NOOP("WordsNote", "%1: %2 is not a number word");
        break;
    case convert::Refusal::FractionWord:
        note = QT_TRANSLATE_NOOP("WordsNote", "%1: %2 is a word of a fraction");
        break;
    case convert::Refusal::DenominatorInside:
        note = QT_TRANSLATE_NOOP("WordsNote", "%1: %2 can stand only at the end of a fraction");
        break;
    case convert::Refusal::ZeroNotAlone:
        note = QT_TRANSLATE_NOOP("WordsNote", "%1: %2 stands only alone");
        break;
    case convert::Refusal::CannotEndNumerator:
        note = QT_TRANSLATE_NOOP("WordsNote", "%1: %2 cannot end the numerator of a fraction");
        break;
    case convert::Refusal::CannotStandBefore:
        return QCoreApplication::translate("WordsNote", "%1: %2 cannot stand before %3")
            .arg(quotedText(utf8), word(reading.word), word(reading.next));
    case convert::Refusal::NoNumerator:
        note = QT_TRANSLATE_NOOP("WordsNote", "%1: no number before %2");
        break;
    case convert::Refusal::WrongForm: // the window takes any form of a scale word
        return {};
    }
    if (note == nullptr) return {};
    return QCoreApplication::translate("WordsNote", note).arg(quotedText(utf8), word(reading.word));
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
