// SPDX-License-Identifier: MIT
// What happens to an exception that an event handler lets out: like a toolkit's
// default handler, the window reports its message and the program goes on.
// Handlers are connected through guarded(), so no exception ever reaches Qt's
// signal machinery or its event loop.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace dervolis::ui {

/// Shows the message of an exception that a handler did not catch.
using ExceptionReporter = std::function<void(const QString& message)>;

/// Replaces the reporter (an empty one restores the default message box) and
/// returns the one that was in use.
ExceptionReporter setExceptionReporter(ExceptionReporter reporter);

/// Reports through the current reporter. The default one shows the message in the
/// one report box, with show(), never exec(): no nested event loop, so no handler
/// runs re-entrantly; a report while the box shows replaces its message.
void reportException(const QString& message) noexcept;

/// The report for an exception, in the window's language: a sentence of its own for a
/// conversion that failed for a known reason, else a generic one with what() in it.
QString exceptionMessage(const std::exception_ptr& error);

/// Reports the exception being handled; call it inside a catch block only.
void reportCurrentException() noexcept;

/// A callable for connect() that runs `handler` on `object` and reports whatever
/// it throws instead of letting it out.
template <class Object, class... Args>
auto guarded(Object* object, void (Object::*handler)(Args...))
{
    return [object, handler](Args... args) noexcept {
        try {
            (object->*handler)(args...);
        } catch (...) {
            reportCurrentException();
        }
    };
}

} // namespace dervolis::ui
