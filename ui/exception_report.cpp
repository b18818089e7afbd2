#include "ui/exception_report.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace dervolis::ui {
namespace {

ExceptionReporter& currentReporter()
{
    static ExceptionReporter reporter;
    return reporter;
}

void showMessageBox(const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                                message, QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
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
