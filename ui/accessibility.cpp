// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

#include "convert/mode.h"
#include "ui/edit_control.h"
#include "ui/form1.h"
#include "ui/memo_control.h"

#include <QCoreApplication>

namespace dervolis::ui {

// Reads the four field pointers straight from the form, so the fields must exist before this is
// called. Texts are translated at the time of the call: a translator installed later changes
// nothing here until this runs again.
void describeForAssistiveTools(TForm1& form)
{
    // The literal, with its context, is the lookup key: once reworded it no longer matches an
    // existing translation, and the English shows instead.
    form.setAccessibleDescription(QCoreApplication::translate(
        "Accessibility",
        "One decimal number: the integer part on the left, a decimal comma, the fractional part "
        "on the right. Each part is shown in digits above and in Lithuanian words below; typing "
        "in either rewrites the other. When the window opens, a demonstration types numbers; the "
        "first key press or click ends it."));

    // Holding each field as a QWidget lets digit and word fields share one loop; the pointers are
    // borrowed from the form.
    struct Field {
        QWidget* widget;
        QString name;
        QString description;
    };
    // The limits replace %1 after translation, since a number already in the source text would
    // make a different lookup key for each limit.
    const Field fields[] = {
        {form.Edit1, QCoreApplication::translate("Accessibility", "Integer part in digits"),
         QCoreApplication::translate(
             "Accessibility",
             "The digits before the decimal comma, at most %1. Typing here writes the "
             "number in Lithuanian words in the field below.")
             .arg(convert::kMaxIntegerDigits)},
        {form.Memo1, QCoreApplication::translate("Accessibility", "Integer part in words"),
         QCoreApplication::translate(
             "Accessibility",
             "The integer part in Lithuanian words. Typing words here writes their "
             "digits in the field above.")},
        {form.Edit2, QCoreApplication::translate("Accessibility", "Fractional part in digits"),
         QCoreApplication::translate(
             "Accessibility",
             "The digits after the decimal comma, at most %1. Typing here writes the "
             "fraction in Lithuanian words in the field below.")
             .arg(convert::kMaxFractionDigits)},
        {form.Memo2, QCoreApplication::translate("Accessibility", "Fractional part in words"),
         QCoreApplication::translate(
             "Accessibility",
             "The digits after the decimal comma as a fraction in Lithuanian words. "
             "Typing words here writes their digits in the field above.")},
    };
    // Both setters replace the earlier text, so a repeated call leaves nothing old behind.
    for (const Field& field : fields) {
        field.widget->setAccessibleName(field.name);
        field.widget->setAccessibleDescription(field.description);
    }
}

} // namespace dervolis::ui
