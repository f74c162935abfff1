#pragma once
// Picture steps of the items' own pictures: a fresh 32-bit copy, the one left-right mirror and
// upside-down flip of the program, turning by an item's angle and cutting away the exactly-white
// margin that turning leaves, and the reduction of new items for a small stage.
#include "platform/Picture.h"

namespace ItemPictures {

// A fresh opaque copy of the picture, drawn at its own size.
Picture copyOf(const Picture &src);
// Reversed (mirrored left to right), and upside down. Each works on its own copy, so the caller's
// picture is never touched, and the result carries no transparency of its own: callers that
// draw white as see-through mark it. Null for a null picture.
Picture reversed(const Picture &src);
Picture upsideDown(const Picture &src);
// Turned clockwise by `degrees` on white, then trimmed of its pure white margin.
Picture rotatedAndTrimmed(const Picture &src, double degrees);
// The picture as new items are placed on a small stage: scaled with the picture kit to 0.8
// of its width and height (each at least one pixel), 32-bit, white drawn transparent.
// Null for a null picture.
Picture scaledToStage(const Picture &src);

} // namespace ItemPictures
