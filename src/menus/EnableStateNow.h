#pragma once
// The menu-enabling rules' view of the program as it is now.
#include "menus/EnableRules.h"

#include <functional>

struct Plot;

// What the menus are enabled from now, for `plot` (the plot in use).
EnableState currentEnableState(const Plot &plot);
// Whether the plot has a file to revert to: the program tells, when it starts.
void setRevertible(std::function<bool()> revertible);
