// SPDX-License-Identifier: MIT
// The automatic demonstration: Timer1's three handlers. A tick types one digit or
// one letter into a field, or waits out a pause; everything it does is a write
// into a field's text, so the synchronisation runs as it does for the user.
#include "ui/edit_control.h"
#include "ui/form1.h"
#include "ui/memo_control.h"
#include "ui/timer.h"

namespace dervolis::ui {
namespace {

QString fromBytes(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

} // namespace

void TForm1::Timer1StartTimer()
{
    Timer1->setInterval(100);
}

void TForm1::Timer1StopTimer()
{
    Memo1->writeText({});
    Memo2->writeText({});
}

// One tick. Each step tests AUTO as the steps before it left it, so a step that
// moves AUTO on lets a later step act in the same tick.
void TForm1::Timer1Timer()
{
    Demonstration& d = demo;
    if (d.LAIKAS < 0) {
        ++d.LAIKAS;
        return;
    }

    // A: a new integer, to be typed as digits (1) or, once made words, as words (5).
    if (d.AUTO == 1 || d.AUTO == 5) {
        d.drawInteger();
        if (d.AUTO == 1) {
            d.AUTO = 2;
            Edit1->writeText({});
            Edit2->writeText({});
            Edit1->setFocus();
        }
        if (d.AUTO == 5) {
            Edit1->writeText(fromBytes(d.AUTDERVOLIS));
            d.AUTDERVOLIS = Memo1->text().toStdString();
            Edit1->writeText({});
            Edit2->writeText({});
            Memo1->setFocus();
            d.AUTO = 6;
        }
    }

    // B: the next integer digit.
    if (d.AUTO == 2 && !typeDigit(*Edit1)) {
        d.AUTO = 3;
        d.AUTDERVOLIS.clear();
        d.ILGED = 0;
    }

    // C: a new fraction, to be typed as digits (3) or as words (7).
    if (d.AUTO == 3 || d.AUTO == 7) {
        d.drawFraction();
        if (d.AUTO == 3) {
            Edit2->setFocus();
            d.AUTO = 4;
        }
        if (d.AUTO == 7) {
            Edit2->writeText(fromBytes(d.AUTDERVOLIS));
            d.AUTDERVOLIS = Memo2->text().toStdString();
            Edit2->writeText({});
            d.AUTO = 8;
            Memo2->setFocus();
        }
    }

    // D: the next fraction digit.
    if (d.AUTO == 4 && !typeDigit(*Edit2)) {
        d.AUTO = 5;
        d.LAIKAS = -30;
        d.AUTDERVOLIS.clear();
        d.ILGED = 0;
    }

    // E: the next letter of the integer's words.
    if (d.AUTO == 6 && !typeLetter(*Memo1)) {
        d.AUTO = 7;
        d.AUTDERVOLIS.clear();
        d.AUTDERVOLIS2.clear();
        d.LAIKAS = -30;
    }

    // F: the next letter of the fraction's words; then the cycle starts over.
    if (d.AUTO == 8 && !typeLetter(*Memo2)) {
        d.AUTO = 1;
        d.AUTDERVOLIS.clear();
        d.AUTDERVOLIS2.clear();
        d.LAIKAS = -30;
    }
}

// Types the next of the M digits as the whole new text of a digit field, followed
// by a pause; false when all are typed.
bool TForm1::typeDigit(EditControl& field)
{
    Demonstration& d = demo;
    if (d.ILGED >= d.M) return false;
    ++d.ILGED;
    d.LAIKAS = -10;
    field.writeText(fromBytes(d.AUTDERVOLIS.substr(0, d.ILGED)));
    field.end(false);
    return true;
}

// Types one whole letter, or one space followed by a pause, as the whole new text
// of a word area; false when nothing is left to type.
bool TForm1::typeLetter(MemoControl& field)
{
    Demonstration& d = demo;
    if (d.AUTDERVOLIS.empty()) return false;
    const std::size_t n = letterLength(d.AUTDERVOLIS);
    if (n == 1 && d.AUTDERVOLIS.front() == ' ') d.LAIKAS = -25;
    d.AUTDERVOLIS2.append(d.AUTDERVOLIS, 0, n);
    field.writeText(fromBytes(d.AUTDERVOLIS2));
    d.AUTDERVOLIS.erase(0, n);
    field.moveCaretToEnd();
    return true;
}

} // namespace dervolis::ui
