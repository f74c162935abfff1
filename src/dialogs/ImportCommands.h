#pragma once
// File > Import: an image file of the user's own armed for placing, and kept in the Imports
// library when the user saves it (under another name when its own is not free there).

namespace ImportCommands {

// Binds File > Import to its menu item.
void bind();

// The picture being imported is armed for placing under the import's name; with `save` it
// goes into the Imports library as well, unless its name is not free there: then the rename
// dialog asks for another, and the import is armed (and saved) once that is accepted.
void arm(bool save);

} // namespace ImportCommands
