// SPDX-License-Identifier: MIT
// The timer of the window, on QTimer. A new timer is enabled with an interval of
// 1000 ms. It runs while it is enabled, its interval is positive and an OnTimer
// handler is set. Every change of one of those three to a different value stops it
// if it runs, then starts it if the three conditions hold; each stop calls the
// OnStopTimer handler and each start the OnStartTimer handler, when they are set.
// Setting those two has no effect of its own. Destroying a running timer stops it.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace dervolis::ui {

class Timer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit Timer(QObject* owner);
    ~Timer() override;

    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Setting a handler where none was, removing it, or replacing it counts as a change.
    void setOnTimer(Handler handler);
    void setOnStartTimer(Handler handler) { onStart_ = std::move(handler); }
    void setOnStopTimer(Handler handler) { onStop_ = std::move(handler); }

    bool running() const { return running_; }

    /// Told of every start (true) and stop (false) of any timer, before its handler runs.
    using Trace = std::function<void(const Timer&, bool started)>;
    static void setTrace(Trace trace);

private:
    void restart();
    void stopRunning();

    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    bool running_ = false;
    Handler onTimer_;
    Handler onStart_;
    Handler onStop_;
};

} // namespace dervolis::ui
