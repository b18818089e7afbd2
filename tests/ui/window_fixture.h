// SPDX-License-Identifier: MIT
// What the window tests share: a shown window whose failures are recorded instead
// of shown, typing with real key events, and readable failure output.
#pragma once

#include "ui/edit_control.h"
#include "ui/exception_report.h"
#include "ui/form1.h"
#include "ui/memo_control.h"
#include "ui/timer.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

/// QString in failure messages: the text, and the code points of what is not ASCII.
void PrintTo(const QString& text, std::ostream* out);

namespace dervolis::ui::testing {

/// The four fields, for tables of cases.
enum class Field { Edit1, Memo1, Edit2, Memo2 };
QWidget* widget(TForm1& form, Field field);

/// Types `text` into `widget` with real key events, one a character; characters
/// beyond Latin-1 (such as "š") go as key events that carry the character.
void typeText(QWidget* widget, const QString& text);

/// Puts `text` on the clipboard and pastes it into `widget` with Ctrl+V.
void paste(QWidget* widget, const QString& text);

/// The set flags of a window, e.g. "MATS EATS2", or "" when all are clear.
std::string flags(const TForm1& form);

/// Bounding box, in the image's device pixels, of its dark pixels inside `area`
/// (device pixels); empty when there are none.
QRect inkBox(const QImage& image, const QRect& area);

/// Where the two painted separators lie in a picture of the window taken by
/// grab(), in its device pixels. Ink in the gap between the columns outside the
/// two separators' text cells is a test failure.
struct SeparatorInk {
    QRect upper;
    QRect lower;
};
SeparatorInk separatorInk(const TForm1& form, const QImage& image);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Ends the demonstration the way a program-side change does not: straight at the timer.
    void stopDemonstration();

    std::unique_ptr<TForm1> form;
    QStringList reported; ///< messages of the failures that the window reported
    ExceptionReporter previousReporter;
};

} // namespace dervolis::ui::testing
