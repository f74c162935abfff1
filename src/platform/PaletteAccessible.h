#pragma once
// A palette is a plain top-level widget, which Qt hands to a screen reader as a "filler": the
// reader then does not tell the user that a window came to the front. Marked here, it is a
// window to the reader, named by its title.
class QWidget;

namespace PaletteAccessible {

// Makes `palette` (a top-level widget) a window to a screen reader.
void makeWindow(QWidget *palette);

} // namespace PaletteAccessible
