#pragma once
// Picture steps shared by the commands that rebuild an item's picture from its source
// (resizing, Default Size): those of the item's own picture (plot/ItemPictures.h) and the
// catalogue view the picture is rebuilt from.
#include "plot/ItemPictures.h"

#include <QString>
#include <optional>

namespace EditPictures {

using ItemPictures::copyOf;
using ItemPictures::rotatedAndTrimmed;
using ItemPictures::scaledToStage;
// The view dictionary's picture under the key; nullopt when absent, null or no application.
std::optional<Picture> viewPicture(const QString &key);

} // namespace EditPictures
