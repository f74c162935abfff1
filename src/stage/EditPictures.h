#pragma once
// Picture steps shared by the commands that rebuild an item's picture from its source
// (resizing, Default Size): a fresh 32-bit copy, turning by the item's angle and cutting
// away the exactly-white margin that turning leaves.
#include "platform/Picture.h"

#include <QString>
#include <optional>

namespace EditPictures {

// A fresh opaque copy of the picture, drawn at its own size.
Picture copyOf(const Picture &src);
// Turned clockwise by `degrees` on white, then trimmed of its pure white margin.
Picture rotatedAndTrimmed(const Picture &src, double degrees);
// The picture as new items are placed on a small stage: scaled with the picture kit to 0.8
// of its width and height (each at least one pixel), 32-bit, white drawn transparent.
// Null for a null picture.
Picture scaledToStage(const Picture &src);
// The view dictionary's picture under the key; nullopt when absent, null or no application.
std::optional<Picture> viewPicture(const QString &key);

} // namespace EditPictures
