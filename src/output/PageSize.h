#pragma once
// The size a rendered plot is brought to: 720 units wide for a wide stage, 576 for a square
// or tall one, and a tall stage that would pass 720 units high held to 720 high; a unit is
// xs x ys pixels. Export and print differ only in how they tell a wide stage (see `Rule`).
#include <QSize>

namespace PageSize {
enum class Rule {
    Export, // wide: the window is wider than tall; tall pages up to 720 high inclusive
    Print,  // wide: proportions below 720:576; tall pages below 720 high
};
QSize of(int windowWidth, int windowHeight, double xs, double ys, Rule rule);
} // namespace PageSize
