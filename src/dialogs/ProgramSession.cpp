/*
 * Holds one replaceable callback that is asked afresh for the session at each query; with no
 * callback or no session, the queries give empty results.
 */
#include "dialogs/ProgramSession.h"

namespace {
ProgramSession::Source &source() {
    static ProgramSession::Source s;
    return s;
}
} // namespace

void ProgramSession::install(Source s) {
    source() = std::move(s);
}

std::optional<ProgramSession::Session> ProgramSession::current() {
    return source() ? source()() : std::nullopt;
}

QString ProgramSession::documentFile() {
    const std::optional<Session> session = current();
    return session && session->documentFile ? *session->documentFile : QString();
}
