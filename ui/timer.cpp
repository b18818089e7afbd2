// SPDX-License-Identifier: MIT
#include "ui/timer.h"

#include <utility>

namespace dervolis::ui {
namespace {

Timer::Trace& trace()
{
    static Timer::Trace t;
    return t;
}

} // namespace

Timer::Timer(QObject* owner) : QObject(owner)
{
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer_) onTimer_();
    });
}

Timer::~Timer()
{
    stopRunning();
}

void Timer::stopRunning()
{
    if (!running_) return;
    running_ = false;
    timer_.stop();
    if (trace()) trace()(*this, false);
    if (onStop_) onStop_();
}

void Timer::setTrace(Trace t)
{
    trace() = std::move(t);
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

void Timer::setOnTimer(Handler handler)
{
    if (!handler && !onTimer_) return;
    onTimer_ = std::move(handler);
    restart();
}

void Timer::restart()
{
    stopRunning();
    // A stop handler may itself have changed the timer and started it again.
    if (running_ || !enabled_ || interval_ <= 0 || !onTimer_) return;
    running_ = true;
    timer_.start(interval_);
    if (trace()) trace()(*this, true);
    if (onStart_) onStart_(); // may change the interval, which restarts the timer once more
}

} // namespace dervolis::ui
