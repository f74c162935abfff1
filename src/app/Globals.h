#pragma once
// The state that every window shares. The plot itself, its items included, and the item
// waiting to be placed are the Document's.
// It lives in this one struct; everything else is reached through its owner.
#include "platform/Picture.h"
#include "plot/Plot.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

struct Globals {
};

extern Globals G;
