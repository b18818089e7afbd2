// SPDX-License-Identifier: MIT
#include "ui/exception_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <utility>

namespace dervolis::ui {
namespace {

ExceptionReporter& currentReporter()
{
    static ExceptionReporter reporter;
    return reporter;
}

// The one report box. It lives on after it is closed and shows the next report,
// so that failures in a row (a key held down over a field that fails) make no
// pile of boxes; it dies with its window, or at the end of the program.
QPointer<QMessageBox>& reportBox()
{
    static QPointer<QMessageBox> box;
    return box;
}

void deleteReportBox()
{
    delete reportBox().data();
}

void showMessageBox(const QString& message)
{
    QPointer<QMessageBox>& box = reportBox();
    if (box.isNull()) {
        box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                              message, QMessageBox::Ok, QApplication::activeWindow());
        box->setWindowModality(Qt::NonModal);
        // The keyboard stays with the field that the user is typing in.
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        static const bool cleanUpRegistered = (qAddPostRoutine(deleteReportBox), true);
        (void)cleanUpRegistered;
    }
    box->setText(message);
    if (box->isVisible())
        box->raise(); // in front again, for a report that follows another
    else
        box->show();
}

} // namespace

ExceptionReporter setExceptionReporter(ExceptionReporter reporter)
{
    return std::exchange(currentReporter(), std::move(reporter));
}

void reportException(const QString& message) noexcept
{
    try {
        if (currentReporter())
            currentReporter()(message);
        else
            showMessageBox(message);
    } catch (...) {
        // Nothing is left to report with; the window goes on as it is.
    }
}

} // namespace dervolis::ui
