#pragma once
// The menu-enabling rules' view of the program as it is now.
#include "menus/EnableRules.h"

EnableState currentEnableState();
