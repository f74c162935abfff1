#pragma once
// The palettes build their controls with the program's widget kit.
#include "platform/Controls.h"

namespace Palettes {
using Controls::make;
using Controls::onClicked;
using Controls::onToggled;
using Controls::setTextSize;
} // namespace Palettes
