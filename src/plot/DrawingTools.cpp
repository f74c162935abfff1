/*
 * Keeps the one current drawing tool and the callbacks through which this code reaches the
 * windows. Both live in function-local statics, made on first use.
 */
#include "plot/DrawingTools.h"

namespace {
DrawingTools::Hooks &hooks() {
    static DrawingTools::Hooks h;
    return h;
}

DrawingTools::Tool &current() {
    static DrawingTools::Tool t = DrawingTools::Tool::None;
    return t;
}
} // namespace

DrawingTools::Tool DrawingTools::tool() { return current(); }

void DrawingTools::setTool(Tool t) {
    if (current() == t)
        return;
    // Stored before the hook runs, so a hook that asks for tool() or flags() gets the new one.
    current() = t;
    if (hooks().toolChanged)
        hooks().toolChanged();
}

DrawingTools::Flags DrawingTools::flags() {
    const Tool t = current();
    return {t == Tool::Line, t == Tool::Rectangle, t == Tool::Oval, t == Tool::Fill};
}

// Replaces the whole set; a hook left empty is skipped.
void DrawingTools::install(Hooks h) { hooks() = std::move(h); }

void DrawingTools::showToolbar() {
    if (hooks().showToolbar)
        hooks().showToolbar();
}

void DrawingTools::hideToolbar() {
    if (hooks().hideToolbar)
        hooks().hideToolbar();
}

void DrawingTools::closeTextPalette() {
    if (hooks().closeTextPalette)
        hooks().closeTextPalette();
}
