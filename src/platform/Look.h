#pragma once
// The program's windows are laid out to the pixel, some with fixed light fills (the stage, the
// preferences' colour box, the text tools), so they keep one look whatever the desktop's theme:
// the Fusion style, its light palette and the font the layouts are made for. A dark theme
// would put light text on those fills, and a larger theme font would push labels and menus out
// of their places.
namespace Look {
// Called once the application object exists, before any window is made.
void apply();
} // namespace Look
