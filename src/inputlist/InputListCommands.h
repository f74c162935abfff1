#pragma once
// Window > Input List, and the hooks through which the stage reaches the list editors.

namespace InputListCommands {

// Window > Input List: shows or hides the editor of the list style in use.
bool showOrHide();
// Binds Window > Input List for the stage window.
void bind();
// The list editors' hooks, installed once at start-up.
void installHooks();

} // namespace InputListCommands
