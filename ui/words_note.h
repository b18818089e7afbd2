// SPDX-License-Identifier: MIT
// Why a word area's words name no number. The digit field above such words is
// empty, which alone tells the user nothing; once the user stops typing for a
// moment, or leaves the area, a note at the area says what is wrong and where,
// in the same kind of note as a digit field's refusals. Not on every keystroke:
// the words of a number are unreadable at most points while they are typed.
#pragma once

#include "convert/mode.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace dervolis::ui {

class MemoControl;

/// Why `words` name no number in `mode`, in the window's language, e.g. "du kažkas":
/// "kažkas" is not a number word; "" when the window reads digits from them or they are blank.
QString wordsRefusalNote(const QString& words, convert::Mode mode);

/// Watches one word area and shows wordsRefusalNote() at it after a pause in its
/// changes or when the focus leaves it, while `enabled` says so (not during the
/// demonstration, whose typing pauses between words).
class WordsNote : public QObject {
    Q_OBJECT
public:
    /// How long the text must stay as it is before the note comes.
    static constexpr int kPause = 1200; // milliseconds

    WordsNote(MemoControl* area, convert::Mode mode, std::function<bool()> enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onChanged();
    /// Shows the note for the text as it is now, unless it was shown already; after the
    /// release of the mouse button when `afterClick`.
    void showNote(bool afterClick);

    MemoControl* area_;
    convert::Mode mode_;
    std::function<bool()> enabled_;
    QTimer pause_;
    QString shown_; ///< the note shown for the text as it is now, "" when none was
};

} // namespace dervolis::ui
