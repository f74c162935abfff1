/*
 * Keeps one program-wide set of hooks, built on first use; install replaces it whole.
 */
#include "plot/InputListHooks.h"

#include <QString>

namespace InputListHooks {
namespace {
Hooks &store() {
    static Hooks h;
    return h;
}
} // namespace

void install(Hooks hooks) {
    store() = std::move(hooks);
}
const Hooks &hooks() {
    return store();
}
} // namespace InputListHooks
