#pragma once
// Work that the first sight of a window does not need, put off until it has been painted.
#include <functional>

class QWidget;

namespace FirstPaint {
// Runs `run` once, queued behind the first paint of `watched`, or after a second when no paint
// comes (a window that is never exposed); at once when there is nothing to watch.
void after(QWidget *watched, std::function<void()> run);
} // namespace FirstPaint
