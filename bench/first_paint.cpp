// SPDX-License-Identifier: MIT
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DERVOLIS_CALLGRIND_MARK() CALLGRIND_DUMP_STATS_AT("first paint")
#else
#define DERVOLIS_CALLGRIND_MARK()
#endif

FirstPaintProbe::FirstPaintProbe(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // The paint event is handled after this filter returns, and the picture
        // reaches the screen after the handler: report once all that is done.
        QTimer::singleShot(0, this, &FirstPaintProbe::report);
    }
    return false;
}

void FirstPaintProbe::report()
{
    // Under callgrind, the instructions until now go to a dump of their own.
    DERVOLIS_CALLGRIND_MARK();
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const char* const launched = std::getenv("DERVOLIS_LAUNCHED");
    const double milliseconds = launched ? (now - std::strtod(launched, nullptr)) * 1e3 : -1;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_paint_ms=%.1f peak_rss_kb=%ld\n", milliseconds, usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
}
