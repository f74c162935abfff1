/*
 * Holds the drawing tool in force and forwards palette requests to the installed hooks. A change
 * of tool is stored first and announced afterwards, so toolChanged can read the new value through
 * tool() or flags().
 */
#include "app/DrawingTools.h"

namespace {
struct Table {
    DrawingTools::Hooks palettes;
    DrawingTools::Tool tool = DrawingTools::Tool::None;
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

DrawingTools::Tool DrawingTools::tool() {
    return table().tool;
}

void DrawingTools::setTool(Tool t) {
    // Without this return, a toolChanged hook that sets the same tool again would recurse.
    if (table().tool == t)
        return;
    table().tool = t;
    table().palettes.toolChanged();
}

DrawingTools::Flags DrawingTools::flags() {
    const Tool t = table().tool;
    return {t == Tool::Line, t == Tool::Rectangle, t == Tool::Oval, t == Tool::Fill};
}

void DrawingTools::install(Hooks h) {
    installOnce<Hooks>();
    table().palettes = std::move(h);
}

void DrawingTools::showToolbar() {
    table().palettes.showToolbar();
}

void DrawingTools::hideToolbar() {
    table().palettes.hideToolbar();
}

void DrawingTools::closeTextPalette() {
    table().palettes.closeTextPalette();
}
