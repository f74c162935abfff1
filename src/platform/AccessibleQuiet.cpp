#include "platform/AccessibleQuiet.h"

namespace {
// The handler in place before the quiet spell (none: the desktop's bus) and what is held back.
QAccessible::UpdateHandler g_onward = nullptr;
AccessibleQuiet::What g_what = AccessibleQuiet::Names;

void holdBack(QAccessibleEvent *e) {
    const bool name = e->type() == QAccessible::NameChanged || e->type() == QAccessible::DescriptionChanged;
    if (g_what == AccessibleQuiet::Everything || (g_what == AccessibleQuiet::Names && name) ||
        (g_what == AccessibleQuiet::Values && e->type() == QAccessible::ValueChanged))
        return;
    // Anything else goes on as if no spell were cast: to the handler before it, or to the bus.
    QAccessible::installUpdateHandler(g_onward);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(holdBack);
}
} // namespace

// A spell inside another holds back at least as much, and hands the outer one back as it was.
AccessibleQuiet::AccessibleQuiet(What what)
    : previous_(QAccessible::installUpdateHandler(holdBack)), previousWhat_(g_what) {
    if (previous_ != holdBack)
        g_onward = previous_;
    g_what = previous_ == holdBack && g_what == Everything ? Everything : what;
}

AccessibleQuiet::~AccessibleQuiet() {
    g_what = previousWhat_;
    QAccessible::installUpdateHandler(previous_);
}
