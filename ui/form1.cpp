// SPDX-License-Identifier: MIT
#include "ui/form1.h"

#include "convert/mode.h"
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "lexicon/lexicon.h"
#include "ui/accessibility.h"
#include "ui/edit_control.h"
#include "ui/exception_report.h"
#include "ui/focus_frame.h"
#include "ui/memo_control.h"
#include "ui/number_paste.h"
#include "ui/program.h"
#include "ui/timer.h"
#include "ui/whole_number.h"
#include "ui/words_note.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QShortcut>
#include <chrono>

namespace dervolis::ui {

TForm1* Form1 = nullptr;
std::int32_t ILG = 0;
std::int32_t AUKST = 0;

namespace {

// The window's own colour, and the Windows defaults of the two title-bar gradient
// colours that the fields are painted in.
const QColor kFormColor(165, 197, 228);
const QColor kGradientActiveCaption(185, 209, 234);
const QColor kGradientInactiveCaption(215, 228, 242);

QColor fieldColor(const QWidget* field)
{
    return field->palette().color(QPalette::Base);
}

void setFieldColor(QWidget* field, const QColor& color)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, color);
    field->setPalette(p);
}

// The window and its fields have fixed light colours, so their text has a fixed
// dark one, whatever the desktop's palette: black text, white on dark blue where
// selected. The separator is drawn in the window's text colour.
void fixTextColors(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    // Muted, yet above the 4.5 contrast that text needs on the fields' colour.
    p.setColor(QPalette::PlaceholderText, QColor(80, 80, 80));
    p.setColor(QPalette::Highlight, kFocusFrameColor);
    p.setColor(QPalette::HighlightedText, Qt::white);
    widget->setPalette(p);
}

} // namespace

QFont fieldFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(16);
    return font;
}

TForm1::TForm1(QWidget* parent)
    : Form(parent), Edit1(new EditControl(QStringLiteral("Edit1"), this)),
      Edit2(new EditControl(QStringLiteral("Edit2"), this)),
      Memo1(new MemoControl(QStringLiteral("Memo1"), this)),
      Memo2(new MemoControl(QStringLiteral("Memo2"), this))
{
    // The window as designed; FormCreate then replaces the positions, the widths,
    // the word areas' heights, the colours and the limits.
    move(256, 130);
    setClientSize(676, 394);
    setColor(kFormColor);

    // Edit1 was designed in "Arial Narrow", which FormCreate replaces by the default
    // typeface before anything is measured or shown; asking for the designed face
    // first would only cost a font fallback search at every start.
    Edit1->setFont(fieldFont());
    Edit2->setFont(fieldFont());
    Memo1->setFont(fieldFont());
    Memo2->setFont(fieldFont());
    // The digit fields' heights follow their fonts.
    Edit1->setGeometry(25, 16, 295, Edit1->height());
    Edit2->setGeometry(360, 16, 298, Edit2->height());
    Memo1->setGeometry(23, 56, 297, 303);
    Memo2->setGeometry(360, 56, 298, 303);
    setFieldColor(Edit1, kGradientInactiveCaption);
    setFieldColor(Edit2, kGradientInactiveCaption);
    setFieldColor(Memo1, kGradientActiveCaption);
    setFieldColor(Memo2, kGradientInactiveCaption);
    for (QWidget* widget : std::initializer_list<QWidget*>{this, Edit1, Edit2, Memo1, Memo2})
        fixTextColors(widget);
    new FieldFocusFrame({Edit1, Edit2, Memo1, Memo2}, this);
    Edit1->setLengthLimit(15);
    Edit2->setLengthLimit(14);
    anchorToBottom(Memo1);
    anchorToBottom(Memo2);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Memo1);
    setTabOrder(Memo1, Memo2);
    Edit1->setSeparatorTarget(Edit2); // "12,05" is typed on into the fraction digits
    describeForAssistiveTools(*this);
    // What goes where, while a field is empty.
    for (EditControl* digits : {Edit1, Edit2})
        digits->setPlaceholderText(QCoreApplication::translate("Window", "Digits"));
    for (MemoControl* words : {Memo1, Memo2})
        words->setPlaceholderText(QCoreApplication::translate("Window", "Words"));
    // Why words name no number, once the demonstration no longer types them.
    const auto quiet = [this] { return Timer1 != nullptr && !Timer1->enabled(); };
    new WordsNote(Memo1, convert::Mode::Integer, quiet);
    new WordsNote(Memo2, convert::Mode::Fraction, quiet);
    // The icon comes once the window has been painted for the first time: loading
    // the icon's renderer would otherwise hold up the first picture, and the desktop
    // shows the icon a moment later all the same.
    connect(this, &Form::painted, this, &TForm1::showProgramIcon,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Ctrl+Q closes the window, from any of its fields.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);

    connectEvents();
    FormCreate();
}

TForm1::~TForm1()
{
    // Destroying the timer stops it and runs Timer1StopTimer one last time; fields
    // that are being torn down deliver no change events, so nothing is converted.
    for (QObject* field : std::initializer_list<QObject*>{Edit1, Edit2, Memo1, Memo2})
        field->blockSignals(true);
    delete Timer1;
    Timer1 = nullptr;
    if (Form1 == this) Form1 = nullptr;
}

// The program's own windows take the application's icon: this one, and the report box.
void TForm1::showProgramIcon()
{
    QApplication::setWindowIcon(programIcon());
}

// Every event of the window and its fields, and the handler that serves it. The
// timer's handlers are set in FormCreate, where their order matters.
void TForm1::connectEvents()
{
    connect(this, &Form::painted, this, guarded(this, &TForm1::FormPaint));
    connect(this, &Form::resized, this, guarded(this, &TForm1::FormResize));
    connect(this, &Form::clicked, this, guarded(this, &TForm1::FormClick));

    connect(Edit1, &EditControl::changed, this, guarded(this, &TForm1::Edit1Change));
    connect(Edit1, &EditControl::clicked, this, guarded(this, &TForm1::Edit1Click));
    connect(Edit1, &EditControl::keyPressed, this, guarded(this, &TForm1::Edit1KeyPress));
    connect(Edit2, &EditControl::changed, this, guarded(this, &TForm1::Edit2Change));
    connect(Edit2, &EditControl::clicked, this, guarded(this, &TForm1::Edit2Click));
    connect(Edit2, &EditControl::keyPressed, this, guarded(this, &TForm1::Edit2KeyPress));
    connect(Edit1, &EditControl::pasteRequested, this, guarded(this, &TForm1::Edit1Paste));
    connect(Edit2, &EditControl::pasteRequested, this, guarded(this, &TForm1::Edit2Paste));
    connect(Edit1, &EditControl::userEdit, this, guarded(this, &TForm1::Edit1KeyPress));
    connect(Edit2, &EditControl::userEdit, this, guarded(this, &TForm1::Edit2KeyPress));
    connect(Memo1, &MemoControl::changed, this, guarded(this, &TForm1::Memo1Change));
    connect(Memo1, &MemoControl::clicked, this, guarded(this, &TForm1::Memo1Click));
    connect(Memo1, &MemoControl::keyPressed, this, guarded(this, &TForm1::Memo1KeyPress));
    connect(Memo2, &MemoControl::changed, this, guarded(this, &TForm1::Memo2Change));
    connect(Memo2, &MemoControl::clicked, this, guarded(this, &TForm1::Memo2Click));
    connect(Memo2, &MemoControl::keyPressed, this, guarded(this, &TForm1::Memo2KeyPress));
    // A paste, a drop or another edit of the user's ends the demonstration as a key
    // press does, so that no tick overwrites it.
    connect(Memo1, &MemoControl::userEdit, this, guarded(this, &TForm1::Memo1KeyPress));
    connect(Memo2, &MemoControl::userEdit, this, guarded(this, &TForm1::Memo2KeyPress));

    connect(Edit1, &EditControl::contextMenuCreated, this, guarded(this, &TForm1::addCopyActions));
    connect(Edit2, &EditControl::contextMenuCreated, this, guarded(this, &TForm1::addCopyActions));
    connect(Memo1, &MemoControl::contextMenuCreated, this, guarded(this, &TForm1::addCopyActions));
    connect(Memo2, &MemoControl::contextMenuCreated, this, guarded(this, &TForm1::addCopyActions));
}

// The number of both columns, as a user writing a document wants it: in words
// ("Dvylika sveikų penkios šimtosios") or in digits ("12,05"). A copy changes no
// field, and so leaves the demonstration running.
void TForm1::addCopyActions(QMenu* menu)
{
    const WholeNumber whole = wholeNumber(Edit1->text(), Edit2->text());
    menu->addSeparator();
    const auto add = [menu](const char* name, const QString& label, const QString& text) {
        QAction* action = menu->addAction(label);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(!text.isEmpty());
        connect(action, &QAction::triggered, menu,
                [text] { QGuiApplication::clipboard()->setText(text); });
    };
    add("copy-whole-words",
        QCoreApplication::translate("Window", "Copy the whole number in &words"), whole.words);
    add("copy-whole-digits",
        QCoreApplication::translate("Window", "Copy the whole number in &digits"), whole.digits);
}

void TForm1::FormCreate()
{
    reiksmes();
    demo.seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    QFont font = Edit1->font();
    font.setFamily(QApplication::font().family());
    Edit1->setFont(font);
    Edit1->setLengthLimit(static_cast<int>(convert::kMaxIntegerDigits));
    Edit2->setLengthLimit(static_cast<int>(convert::kMaxFractionDigits));
    setClientSize(700, 400);

    Edit1->move(Edit1->x(), 5);
    Edit2->move(Edit2->x(), Edit1->y());
    Memo1->move(Memo1->x(), Edit1->y() + Edit1->height() + 5);
    Memo2->move(Memo2->x(), Memo1->y());
    Memo1->resize(Memo1->width(), height() - 5 - Memo1->y());
    Memo2->resize(Memo2->width(), Memo1->height());
    Edit1->move(5, Edit1->y());
    Memo1->move(Edit1->x(), Memo1->y());

    setMinimumSize(200, 160);
    canvas().setFontSize(30);
    canvas().setBold(true);
    ILG = canvas().textWidth(SR);
    AUKST = canvas().textHeight(SR);
    setWindowTitle(QStringLiteral("Dervolis"));
    FormResize();

    Timer1 = new Timer(this);
    Timer1->setOnTimer(guarded(this, &TForm1::Timer1Timer));
    Timer1->setOnStartTimer(guarded(this, &TForm1::Timer1StartTimer));
    Timer1->setOnStopTimer(guarded(this, &TForm1::Timer1StopTimer));
    Timer1->setEnabled(false);
    Timer1->setEnabled(true);

    setFieldColor(Memo2, fieldColor(Memo1));
    setFieldColor(Edit1, fieldColor(Memo1));
    setFieldColor(Edit2, fieldColor(Memo1));
    canvas().setBrushColor(color());
}

// Keeps the two columns symmetric about the separator; tops and heights stay.
void TForm1::FormResize()
{
    const int w = width();
    Edit1->resize(w / 2 - ILG / 2 - Edit1->x(), Edit1->height());
    Edit2->move(w / 2 + ILG / 2, Edit2->y());
    Memo1->resize(Edit1->width(), Memo1->height());
    Memo2->move(Edit2->x(), Memo2->y());
    Edit2->resize(w - Edit2->x() - 5, Edit2->height());
    Memo2->resize(Edit2->width(), Memo2->height());
}

// The separator twice: centred on the digit fields, and standing on the middle of
// the word areas.
void TForm1::FormPaint()
{
    const int x = width() / 2 - ILG / 2;
    canvas().textOut(x, Edit1->y() + Edit1->height() / 2 - AUKST / 2, SR);
    canvas().textOut(x, Memo1->y() + Memo1->height() / 2 - AUKST, SR);
}

void TForm1::Edit1Change()
{
    if (MATS) {
        MATS = false;
        return;
    }
    const QString words = keistiiteksta(*Edit1); // a failure leaves no flag set
    EATS = true;
    Memo1->writeText(words);
    EATS = false; // a write that changed nothing raised no echo: none is awaited
}

void TForm1::Memo1Change()
{
    if (EATS) {
        EATS = false;
        return;
    }
    const QString digits = keistiiskaiciu(*Memo1);
    MATS = true;
    Edit1->writeText(digits);
    MATS = false;
}

void TForm1::Edit2Change()
{
    if (MATS2) {
        MATS2 = false;
        return;
    }
    const QString words = keistiiteksta(*Edit2);
    EATS2 = true;
    Memo2->writeText(words);
    EATS2 = false;
}

void TForm1::Memo2Change()
{
    if (EATS2) {
        EATS2 = false;
        return;
    }
    const QString digits = keistiiskaiciu(*Memo2);
    MATS2 = true;
    Edit2->writeText(digits);
    MATS2 = false;
}

void TForm1::Edit1Paste(const QString& text)
{
    pasteNumber(*Edit1, text);
}

void TForm1::Edit2Paste(const QString& text)
{
    pasteNumber(*Edit2, text);
}

// Digits go in where they were put; a written number with a separator fills both
// digit fields, and their change handlers write the words. A paste that the field
// takes ends the demonstration first, as a key press does, so that no later tick
// overwrites it; the stop empties the fields, and the paste then lands in them.
void TForm1::pasteNumber(EditControl& field, const QString& text)
{
    const NumberPaste paste = readNumberPaste(text, Edit1->lengthLimit(), Edit2->lengthLimit());
    const bool takes = paste.kind == NumberPaste::Kind::Both ||
                       (paste.kind == NumberPaste::Kind::Insert && !paste.integer.isEmpty() &&
                        paste.integer.size() <= field.lengthLimit());
    if (takes) Timer1->setEnabled(false);
    switch (paste.kind) {
    case NumberPaste::Kind::Insert:
        field.insertTyped(paste.integer);
        break;
    case NumberPaste::Kind::Both:
        Edit1->replaceTyped(paste.integer);
        Edit2->replaceTyped(paste.fraction);
        break;
    case NumberPaste::Kind::Refused:
        field.refuse(paste.why);
        break;
    }
}

// The first click or key press ends the demonstration; later ones change nothing.
void TForm1::FormClick()
{
    Timer1->setEnabled(false);
}
void TForm1::Edit1Click()
{
    Timer1->setEnabled(false);
}
void TForm1::Edit1KeyPress()
{
    Timer1->setEnabled(false);
}
void TForm1::Edit2Click()
{
    Timer1->setEnabled(false);
}
void TForm1::Edit2KeyPress()
{
    Timer1->setEnabled(false);
}
void TForm1::Memo1Click()
{
    Timer1->setEnabled(false);
}
void TForm1::Memo1KeyPress()
{
    Timer1->setEnabled(false);
}
void TForm1::Memo2Click()
{
    Timer1->setEnabled(false);
}
void TForm1::Memo2KeyPress()
{
    Timer1->setEnabled(false);
}

void TForm1::reiksmes()
{
    lexicon::reiksmes();
}

QString TForm1::keistiiteksta(const EditControl& field) const
{
    const auto mode = field.objectName() == QLatin1String("Edit2") ? convert::Mode::Fraction
                                                                   : convert::Mode::Integer;
    return QString::fromStdString(convert::keistiiteksta(field.text().toStdString(), mode));
}

QString TForm1::keistiiskaiciu(const MemoControl& field) const
{
    const auto mode = field.objectName() == QLatin1String("Memo2") ? convert::Mode::Fraction
                                                                   : convert::Mode::Integer;
    return QString::fromStdString(convert::keistiiskaiciu(field.text().toStdString(), mode));
}

} // namespace dervolis::ui
