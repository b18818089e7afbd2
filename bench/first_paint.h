// SPDX-License-Identifier: MIT
// The start-up probe of scripts/startup-bench: once the watched window has been
// painted for the first time, prints the time since the program was launched and
// the peak resident memory so far, then ends the event loop.
//
// The launch time comes from the environment, DERVOLIS_LAUNCHED, in seconds since
// the epoch with a fraction (bash's $EPOCHREALTIME just before it starts the
// program), so that loading the libraries counts as well.
#pragma once

#include <QObject>

class QWidget;

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    QWidget* window_;
    bool painted_ = false;
};
