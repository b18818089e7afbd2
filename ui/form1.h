// SPDX-License-Identifier: MIT
// The main window of Dervolis, and the road of one keystroke through it.
//
// The user types "2" after "1" in Edit1, the integer digit field (EditControl,
// a QLineEdit). Its validator lets the digit in; QLineEdit raises textChanged,
// and EditControl turns that into changed(). connectEvents() wired changed() to
// TForm1::Edit1Change through guarded(), which catches whatever a handler throws
// and reports it (exception_report.h). Edit1Change finds MATS clear (the change
// did not come from Memo1) and calls keistiiteksta(*Edit1): the field's Name
// picks the integer mode, the core (convert/to_words.h) turns "12" into
// "Dvylika". Only then does it set EATS and write the words into Memo1
// (MemoControl::writeText, which compares first). The write raises Memo1Change at
// once, inside the write; it finds EATS set, clears it and converts nothing. Back
// in Edit1Change the write returns and the handler clears EATS itself: a write
// that changed nothing raised no change event, and no later change of Memo1 may
// be taken for its echo. The keystroke is done with all four flags clear.
//
// Typing in a word area runs the same road the other way, through keistiiskaiciu
// and MATS (MATS2 and EATS2 for the fraction column). A conversion that fails
// throws before any flag is set: the error is reported, the partner keeps its
// text, and the next change of either field converts again. Between events all
// four flags are clear, so each column's two fields always show one number,
// except right after a reported error. A click or key press in a field, a paste
// or drop that a field takes, an edit from a field's context menu, or a click on
// the window itself, disables Timer1 and so ends the demonstration
// (form1_demonstration.cpp), whose ticks type into the same fields; its own
// writes never do.
#pragma once

#include "ui/demonstration.h"
#include "ui/form.h"

#include <QFont>

class QMenu;
#include <cstdint>

namespace dervolis::ui {

class EditControl;
class MemoControl;
class Timer;

class TForm1 : public Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    EditControl* Edit1;
    EditControl* Edit2;
    MemoControl* Memo1;
    MemoControl* Memo2;
    Timer* Timer1 = nullptr;

    // Echo flags: set only while a handler writes the partner field; the partner's
    // change handler, running inside that write, takes its change for the echo.
    bool MATS = false;  ///< Edit1 has just been written from Memo1
    bool EATS = false;  ///< Memo1 has just been written from Edit1
    bool MATS2 = false; ///< Edit2 has just been written from Memo2
    bool EATS2 = false; ///< Memo2 has just been written from Edit2

    /// The demonstration's state and its random source.
    Demonstration demo;

    void FormCreate();
    void FormResize();
    void FormPaint();
    void FormClick();

    void Edit1Change();
    void Edit1Click();
    void Edit1KeyPress();
    void Edit2Change();
    void Edit2Click();
    void Edit2KeyPress();
    /// A paste or drop into a digit field (EditControl::pasteRequested).
    void Edit1Paste(const QString& text);
    void Edit2Paste(const QString& text);
    void Memo1Change();
    void Memo1Click();
    void Memo1KeyPress();
    void Memo2Change();
    void Memo2Click();
    void Memo2KeyPress();

    void Timer1Timer();
    void Timer1StartTimer();
    void Timer1StopTimer();

    void reiksmes();
    QString keistiiteksta(const EditControl& field) const;
    QString keistiiskaiciu(const MemoControl& field) const;

private:
    void showProgramIcon();
    /// Adds to a field's context menu the copies of the whole number in words and in digits.
    void addCopyActions(QMenu* menu);
    void connectEvents();
    void pasteNumber(EditControl& field, const QString& text);
    bool typeDigit(EditControl& field);
    bool typeLetter(MemoControl& field);
};

/// The fields' font: the application's typeface at 16 px.
QFont fieldFont();

/// The one main window, set by the program's entry point.
extern TForm1* Form1;
/// The decimal separator painted between the columns.
inline const QString SR = QStringLiteral(",");
/// Width and height of SR in the window canvas's font, measured in FormCreate.
extern std::int32_t ILG;
extern std::int32_t AUKST;

} // namespace dervolis::ui
