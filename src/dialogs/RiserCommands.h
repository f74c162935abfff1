#pragma once
// The stage window's commands that open the riser dialog and the rotate dialog.

namespace RiserCommands {

// Ziviziveve > Riser: the riser dialog within the stage window.
bool showRiserDialog();
// Edit > Rotate: the first selected item that is no truss.
bool rotateSelected();
// Binds both for the stage window.
void bind();

} // namespace RiserCommands
