// The automatic demonstration: Timer1's three handlers.
#include "ui/form1.h"
#include "ui/memo_control.h"
#include "ui/timer.h"

namespace dervolis::ui {

void TForm1::Timer1StartTimer()
{
    Timer1->setInterval(100);
}

void TForm1::Timer1StopTimer()
{
    Memo1->writeText({});
    Memo2->writeText({});
}

void TForm1::Timer1Timer() {}

} // namespace dervolis::ui
