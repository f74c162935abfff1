#pragma once
// The backdrop curtain band: one loader and one rule for when its picture is missing.
#include "platform/Picture.h"

namespace Curtain {

// The band a stored curtain is drawn at, and the source area it is cut from.
constexpr int kBandHeight = 75;
constexpr int kSourceWidth = 720;
// The wings' width, which is also the margin a widened floor adds on each side.
constexpr int kWingWidth = 30;

// "curtainold.png" from the catalogue; null when it does not load. A missing curtain is
// left out of every composition (nothing throws halfway through a step that has already
// changed the window), and it takes no room: height() is then 0.
Picture picture();
int height();

// The whole curtain picture stretched onto a new strip `width` wide (at least one pixel)
// and as high as the picture, white see-through; null when the picture is missing.
Picture strip(int width);

// The depth handle's left x: the handle `handle` pixels square centred over the curtain between
// its end handles (the left one's left at `leftEnd`, the right one's at `rightEnd`), as it
// stands over a curtain across the whole stage and as Adjust shows it.
int depthHandleLeft(int leftEnd, int rightEnd, int handle);

} // namespace Curtain
