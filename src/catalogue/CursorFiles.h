#pragma once
// The two drawing cursors are pictures in the Resources folder. The picture generator
// draws them under these names and sizes; the catalogue makes the cursors from them with
// these hot spots. Each is a 32 x 32 PNG with an alpha channel: alpha 0 around the shape,
// a black shape with a one-pixel white rim so that it shows on dark and light ground.

namespace CursorFiles {

struct CursorFile {
    const char *file;
    int width;
    int height;
    int hotX; // the pixel that points, from the picture's top-left
    int hotY;
};

// CursorResource168, the fill tool: a paint can tipped to the left, pouring; the hot spot
// is the tip of the pour at the lower left.
inline constexpr CursorFile kFill{"cursor_fill.png", 32, 32, 3, 28};

// CursorResource169, the line, rectangle and oval tools: a thin cross hair with an open
// centre; the hot spot is its centre.
inline constexpr CursorFile kDraw{"cursor_draw.png", 32, 32, 15, 15};

} // namespace CursorFiles
