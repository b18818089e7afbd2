// SPDX-License-Identifier: MIT
// What a screen reader says about the window and its four fields. The comma
// between the columns is painted, not a widget, so the window's description
// tells that the two columns are the two parts of one decimal number.
#pragma once

namespace dervolis::ui {

class TForm1;

/// Gives the window and its four fields their accessible names and descriptions.
void describeForAssistiveTools(TForm1& form);

} // namespace dervolis::ui
