// SPDX-License-Identifier: MIT
#include "ui/exception_report.h"

#include "convert/conversion_error.h"
#include "numbers/catalogue.h"
#include "text/text.h"
#include "ui/number_paste.h"

#include <QApplication>
#include <QCoreApplication>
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

// The report for a conversion that failed: its own sentence when the reason is known.
QString conversionMessage(const convert::ConversionError& error)
{
    using Kind = convert::ConversionReason::Kind;
    const convert::ConversionReason& reason = error.reason();
    switch (reason.kind) {
    case Kind::TooManyDigits: {
        const int digits = static_cast<int>(reason.digits);
        return (reason.mode == convert::Mode::Integer
                    ? QCoreApplication::translate(
                          "ExceptionReport",
                          "The integer part has %n digits; at most %1 digits can be put into "
                          "words.",
                          nullptr, digits)
                    : QCoreApplication::translate(
                          "ExceptionReport",
                          "The fraction part has %n digits without its trailing zeros; at most "
                          "%1 digits can be put into words.",
                          nullptr, digits))
            .arg(reason.limit);
    }
    case Kind::NotANumber: {
        // Without quotes: the sentence has its own.
        const text::ShownText shown = text::showText(reason.text);
        const QString quoted = QString::fromStdString(shown.text) + (shown.length ? "..." : "");
        return QCoreApplication::translate(
                   "ExceptionReport",
                   "These digits cannot be put into words: \"%1\" is not a number.")
            .arg(quoted);
    }
    case Kind::Other:
        break;
    }
    return QCoreApplication::translate("ExceptionReport", "Unexpected error: %1")
        .arg(QString::fromUtf8(error.what()));
}

} // namespace

QString exceptionMessage(const std::exception_ptr& error)
{
    if (!error) return QCoreApplication::translate("ExceptionReport", "Unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const convert::ConversionError& conversion) {
        return conversionMessage(conversion);
    } catch (const numbers::CodedError& coded) {
        // A refusal of the core, in the window's language.
        return QCoreApplication::translate("ExceptionReport", "Unexpected error: %1")
            .arg(QString::fromStdString(numbers::worded(coded.message(), noteLanguage())));
    } catch (const std::exception& other) {
        return QCoreApplication::translate("ExceptionReport", "Unexpected error: %1")
            .arg(QString::fromUtf8(other.what()));
    } catch (...) {
        return QCoreApplication::translate("ExceptionReport", "Unknown error");
    }
}

void reportCurrentException() noexcept
{
    QString message;
    try {
        message = exceptionMessage(std::current_exception());
    } catch (...) {
        message = QStringLiteral("Unknown error"); // no memory for words: static text
    }
    reportException(message);
}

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
