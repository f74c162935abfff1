/*
 * Holds the one shared set of tool flags and forwards palette calls to registered functions; a
 * call with none registered does nothing.
 */
#include "stage/DrawingTools.h"

namespace {
DrawingTools::Hooks &hooks() {
    static DrawingTools::Hooks h;
    return h;
}
} // namespace

DrawingTools::Flags &DrawingTools::flags() {
    static Flags f;
    return f;
}

// Replaces the whole set: a hook left empty in h drops the one installed before.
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
