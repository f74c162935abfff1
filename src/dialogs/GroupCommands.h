#pragma once
// Groups > Save Group...: the selected items composed into one picture for the "Custom" sheet.

struct Plot;

namespace GroupCommands {

// The selected items of `plot`, composed.
bool saveGroup(const Plot &plot);

} // namespace GroupCommands
