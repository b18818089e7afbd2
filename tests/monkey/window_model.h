// SPDX-License-Identifier: MIT
// A small model of the window that runs beside the real one in the monkey test:
// the four field texts, the four echo flags, the timer's Enabled and the
// demonstration's state, driven by the same conversions as the window. Every
// user action is given to it as the text edit that the field makes of it; the
// model then runs the change handlers, the key-press and click handlers and the
// timer ticks as the window's rules say, with no widgets involved.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>

namespace dervolis::monkey {

class WindowModel {
public:
    /// Draw(a, b) of the demonstration: a uniform draw from a to b - 1.
    using Draw = std::function<int(int a, int b)>;

    WindowModel(int integerLimit, int fractionLimit, Draw draw);

    // State, column 0 the integer part and column 1 the fraction part.
    QString edit[2];
    QString memo[2];               ///< as the word area reports it: lines joined by CR LF
    bool MATS[2] = {false, false}; ///< [0] MATS, [1] MATS2
    bool EATS[2] = {false, false}; ///< [0] EATS, [1] EATS2
    bool timerEnabled = true;
    QStringList reported; ///< messages of the conversion errors that reached the user

    // The demonstration's variables.
    std::uint8_t AUTO = 1;
    std::int32_t LAIKAS = -30;
    std::uint8_t M = 0;
    std::uint8_t ILGED = 0;
    std::string AUTDERVOLIS;
    std::string AUTDERVOLIS2;

    /// A key press or click in a field, or a click on the window: stops the demonstration.
    void userActs();
    /// One tick of the timer; nothing while it is disabled.
    void tick();

    /// The user's edit of a digit field: replaces [from, to) by `inserted` if the
    /// field takes the result (digits only, within the length limit; removing is
    /// always allowed, so that a longer text written by the program can be
    /// shortened). Then the change handler runs, for every edit that the field
    /// takes, even one that leaves its text as it was; a word area signals only
    /// edits that change its text.
    void editDigits(int column, int from, int to, const QString& inserted);
    /// A paste or drop of `text` into a digit field over [from, to): digits alone
    /// (a line end at the end dropped) are edited in as typed; a written number with
    /// a decimal separator replaces both digit fields, the integer field first; one
    /// without goes in as its digits; a sign, too many digits or no number change nothing.
    /// A paste that the field takes first stops the demonstration, as userActs() does.
    void pasteDigits(int column, int from, int to, const QString& text);
    /// The user's edit of a word area, positions as in the area's document (one
    /// per line break); CR LF, CR and LF in `inserted` each end a line.
    void editWords(int column, int from, int to, const QString& inserted);
    /// The word area's text with one position per line break, as its caret counts.
    QString wordDocument(int column) const;

private:
    void writeEdit(int column, const QString& text);
    void writeMemo(int column, const QString& text);
    void editChanged(int column);
    void memoChanged(int column);

    void drawDigits(bool integer);
    void typeDigit(int column, std::uint8_t next);
    void typeWords(int column, std::uint8_t next);
    void typeLetter(int column);

    int limit_[2];
    Draw draw_;
};

} // namespace dervolis::monkey
