// SPDX-License-Identifier: MIT
#include "ui/words_note.h"

#include "convert/to_digits.h"
#include "numbers/words.h"
#include "text/text.h"
#include "ui/exception_report.h"
#include "ui/memo_control.h"
#include "ui/number_paste.h"
#include "ui/refusal_tip.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <string>
#include <utility>

namespace dervolis::ui {
namespace {

// The one call into the reader that says why words name no number: the strict
// reader of numbers/words.h, whose message is the quoted words, ": " and the reason.
// "" when it reads them.
std::string readerMessage(const std::string& words, convert::Mode mode)
{
    try {
        if (mode == convert::Mode::Fraction)
            numbers::readFractionWords(words);
        else
            numbers::readIntegerWords(words);
    } catch (const numbers::NumberError& error) {
        return error.what();
    }
    return {};
}

// The reasons that the reader gives for words from which no digits can be read at
// all, as it words them in English, each quoted word caught by a group; and the
// note, whose %1 is the whole text and %2, %3 the caught words.
struct Reason {
    const char* pattern;
    const char* note;
};

#define QUOTED R"re(("(?:[^"\\]|\\.)*"(?: \(\d+ characters\))?))re"
constexpr Reason kReasons[] = {
    {"no number before " QUOTED, QT_TRANSLATE_NOOP("WordsNote", "%1: no number before %2")},
    {QUOTED " stands only alone", QT_TRANSLATE_NOOP("WordsNote", "%1: %2 stands only alone")},
    {QUOTED " is not a number word", QT_TRANSLATE_NOOP("WordsNote", "%1: %2 is not a number word")},
    {QUOTED " is a word of a fraction",
     QT_TRANSLATE_NOOP("WordsNote", "%1: %2 is a word of a fraction")},
    {QUOTED " can stand only at the end of a fraction",
     QT_TRANSLATE_NOOP("WordsNote", "%1: %2 can stand only at the end of a fraction")},
    {QUOTED " cannot end the numerator of a fraction",
     QT_TRANSLATE_NOOP("WordsNote", "%1: %2 cannot end the numerator of a fraction")},
    {QUOTED " cannot stand before " QUOTED,
     QT_TRANSLATE_NOOP("WordsNote", "%1: %2 cannot stand before %3")},
};
#undef QUOTED

// A word as the reader quoted it, quoted again as the window's notes quote text:
// "kažkas" → „kažkas“ under a Lithuanian language.
QString requoted(const QString& quoted)
{
    static const QRegularExpression form(
        QStringLiteral(R"re(^"(.*)"(?: \((\d+) characters\))?$)re"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(quoted);
    if (!match.hasMatch()) return quoted;
    QString shown = match.captured(1);
    const qsizetype length = match.captured(2).toLongLong();
    if (length != 0 && shown.endsWith(QLatin1String("..."))) shown.chop(3);
    return quotedInNote(shown, static_cast<std::size_t>(length));
}

// The reader's message in the window's language: the same facts in a note of its own.
QString worded(const std::string& words, const std::string& message)
{
    const text::ShownText whole = text::showText(words);
    const std::string prefix = text::quote(whole) + ": ";
    const QString fallback = QString::fromStdString(message);
    if (message.compare(0, prefix.size(), prefix) != 0) return fallback;
    const QString reason = QString::fromStdString(message.substr(prefix.size()));
    for (const Reason& known : kReasons) {
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromLatin1(known.pattern)));
        const QRegularExpressionMatch match = pattern.match(reason);
        if (!match.hasMatch()) continue;
        QString note = QCoreApplication::translate("WordsNote", known.note)
                           .arg(quotedInNote(QString::fromStdString(whole.text), whole.length));
        for (int group = 1; group <= pattern.captureCount(); ++group)
            note = note.arg(requoted(match.captured(group)));
        return note;
    }
    return fallback;
}

} // namespace

QString wordsRefusalNote(const QString& words, convert::Mode mode)
{
    const std::string utf8 = words.toStdString();
    if (text::isBlank(utf8) || !convert::keistiiskaiciu(utf8, mode).empty()) return {};
    const std::string message = readerMessage(utf8, mode);
    return message.empty() ? QString() : worded(utf8, message);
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
