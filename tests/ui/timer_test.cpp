// SPDX-License-Identifier: MIT
// The timer's start and stop rules, alone and in the window's start-up.
#include "window_fixture.h"

#include <QTest>

namespace dervolis::ui::testing {
namespace {

// Records every start and stop of a timer, with its interval at that moment.
class TimerTest : public ::testing::Test {
protected:
    // The trace is set on the class, not on one timer, so it also catches the timer that a TForm1
    // makes for itself.
    void SetUp() override
    {
        Timer::setTrace([this](const Timer& timer, bool started) {
            // The interval is read when the call arrives, so a stop caused by a new interval is
            // logged with that new value: going from 1000 to 200 gives "stop 200", not "stop
            // 1000".
            calls.push_back((started ? "start " : "stop ") + std::to_string(timer.interval()));
        });
    }
    // The trace captures this fixture, so it has to go before the fixture does.
    void TearDown() override { Timer::setTrace({}); }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(TimerTest, NewTimerIsEnabledWithOneSecondAndRunsOnceItHasATickHandler)
{
    QObject owner;
    Timer timer(&owner);
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 1000);
    EXPECT_FALSE(timer.running());
    timer.setOnStartTimer([] {});
    timer.setOnStopTimer([] {});
    EXPECT_TRUE(calls.empty());
    timer.setOnTimer([] {});
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(calls, Calls{"start 1000"});
}

TEST_F(TimerTest, OnlyChangesToADifferentValueStopAndStart)
{
    QObject owner;
    Timer timer(&owner);
    int starts = 0;
    int stops = 0;
    timer.setOnStartTimer([&] { ++starts; });
    timer.setOnStopTimer([&] { ++stops; });
    timer.setOnTimer([] {});
    // Already enabled and already at 1000, so neither this call nor the next one leaves an entry.
    timer.setEnabled(true);
    timer.setInterval(1000);
    timer.setInterval(200);
    // An interval of 0 stops the timer without starting it again; -5 then finds it stopped and
    // logs nothing, and 300 brings the next start.
    timer.setInterval(0);
    timer.setInterval(-5);
    timer.setInterval(300);
    timer.setEnabled(false);
    // While disabled, a new interval causes no call; it shows up in "start 400" once the timer is
    // enabled again.
    timer.setInterval(400);
    timer.setEnabled(false);
    timer.setEnabled(true);
    timer.setOnTimer({});
    timer.setOnTimer({});
    EXPECT_EQ(calls, (Calls{"start 1000", "stop 200", "start 200", "stop 0", "start 300",
                            "stop 300", "start 400", "stop 400"}));
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(stops, 4);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, StartHandlerThatChangesTheIntervalRestartsOnce)
{
    QObject owner;
    Timer timer(&owner);
    // The tick handler comes before the start handler, so the first start does not reach the start
    // handler and the interval is still 1000 when the timer is disabled.
    timer.setOnTimer([] {});
    timer.setOnStartTimer([&] { timer.setInterval(100); });
    timer.setEnabled(false);
    // This start calls the handler, which changes 1000 to 100 and so restarts the timer. The
    // restart calls the handler again, but 100 is no longer a change, and the nesting ends there.
    timer.setEnabled(true);
    EXPECT_EQ(calls, (Calls{"start 1000", "stop 1000", "start 1000", "stop 100", "start 100"}));
    EXPECT_TRUE(timer.running());
}

TEST_F(TimerTest, DestroyingARunningTimerStopsIt)
{
    QObject owner;
    int stops = 0;
    {
        Timer timer(&owner);
        timer.setOnStopTimer([&] { ++stops; });
        timer.setOnTimer([] {});
    }
    {
        // Without a tick handler this one has never run, so its destruction adds no stop.
        Timer idle(&owner);
        idle.setOnStopTimer([&] { ++stops; });
    }
    EXPECT_EQ(stops, 1);
}

// Start-up: set the tick handler (the new timer starts), set the other two,
// disable (stop, Timer1StopTimer), enable (Timer1StartTimer sets 100 ms, which
// restarts it: Timer1StopTimer, Timer1StartTimer).
TEST_F(TimerTest, WindowStartUpStopsAndStartsExactlyAsDesigned)
{
    TForm1 form;
    EXPECT_EQ(calls, (Calls{"start 1000", "stop 1000", "start 1000", "stop 100", "start 100"}));
    EXPECT_TRUE(form.Timer1->running());
    EXPECT_EQ(form.Timer1->interval(), 100);
    calls.clear();
}

TEST_F(TimerTest, ClosingTheWindowStopsTheTimerOnce)
{
    auto form = std::make_unique<TForm1>();
    form->Edit1->writeText(QStringLiteral("5"));
    // Drops the start-up entries, so that only what closing causes is compared.
    calls.clear();
    form.reset();
    EXPECT_EQ(calls, Calls{"stop 100"});
}

} // namespace
} // namespace dervolis::ui::testing
