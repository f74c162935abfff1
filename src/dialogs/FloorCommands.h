#pragma once
// The Stage menu's floor commands (Create, Import, Remove) and the steps the floor sheets run
// once the user has answered them. The floor itself changes through library/FloorPlacing.h.
#include <cstdint>

namespace FloorCommands {

// Binds Stage > Create, Import and Remove to their menu items.
void bind();

// The floor in use leaves the plot (the library keeps its floors), without asking.
void takeFloorOff();
// The floor the library gave goes on the stage (Stage > Get, once its alignment is chosen).
void useGotFloor();
// A picture the user chooses goes on the stage as a floor `stageWidth` units wide; a cancelled
// or refused import leaves the floor in use as it was.
void importFloor(std::int32_t stageWidth);
// The floor of the size last typed for Stage > Create is built and goes on the stage.
void buildFloor();

} // namespace FloorCommands
