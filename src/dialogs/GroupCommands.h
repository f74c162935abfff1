#pragma once
// Groups > Save Group...: the selected items composed into one picture for the "Custom" sheet.

namespace GroupCommands {

bool saveGroup();

} // namespace GroupCommands
