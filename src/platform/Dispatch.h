#pragma once
// Every menu command, event and timer body runs inside guarded(): an exception that
// escapes it is reported in a message box (what the old framework's unhandled-exception
// handler did) instead of ending the program. A nil object or an index out of range is
// an explicit check that throws one of these, never undefined behaviour.
#include <QString>
#include <functional>
#include <stdexcept>

class NilObjectException : public std::runtime_error {
  public:
    explicit NilObjectException(const char *what) : std::runtime_error(what) {}
};
class OutOfBoundsException : public std::runtime_error {
  public:
    explicit OutOfBoundsException(const char *what) : std::runtime_error(what) {}
};

namespace Dispatch {
// Runs body; reports any exception and returns fallback.
bool guarded(const std::function<bool()> &body, bool fallback = false);
void guardedVoid(const std::function<void()> &body);
// Shows the report of an exception that escaped a command.
void report(const QString &what);
// Shows each report (the program installs Dialogs::unexpectedError at start; until then a
// report is only logged). Tests install their own.
void setReporter(std::function<void(const QString &)> reporter);
} // namespace Dispatch

// Checked access helpers.
template <class T> T *notNil(T *p, const char *what) {
    if (!p)
        throw NilObjectException(what);
    return p;
}
template <class C> auto &at(C &c, long long i, const char *what = "index out of range") {
    if (i < 0 || i >= static_cast<long long>(c.size()))
        throw OutOfBoundsException(what);
    return c[static_cast<typename C::size_type>(i)];
}
