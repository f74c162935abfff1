/*
 * Runs a callback and turns an exception leaving it into a logged warning plus a call to the
 * installed reporter. guardedVoid goes through guarded, whose two handlers both end in report.
 */
#include "platform/Dispatch.h"

#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcDispatch, "bandlayouter.dispatch")

namespace {
// Until the program installs its message box, a report is the log line alone.
std::function<void(const QString &)> &reporter() {
    static std::function<void(const QString &)> r = [](const QString &) {};
    return r;
}
} // namespace

void Dispatch::report(const QString &what) {
    qCWarning(lcDispatch) << what;
    reporter()(what);
}

void Dispatch::setReporter(std::function<void(const QString &)> r) {
    reporter() = std::move(r);
}

bool Dispatch::guarded(const std::function<bool()> &body, bool fallback) {
    try {
        return body();
    } catch (const std::exception &e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QStringLiteral("unknown error"));
    }
    // Reached only after an exception: a body that returns false yields false even when fallback
    // is true.
    return fallback;
}

void Dispatch::guardedVoid(const std::function<void()> &body) {
    guarded([&] {
        body();
        return true;
    });
}
