#pragma once
// What the library's menu entries do when chosen: Stage > Get and Delete, an Imports entry, a
// Groups entry, and the Delete entries of Imports and Groups. Each opens the window that goes
// on with it, or arms the entry's picture for placing.
#include <QString>

class Document;

namespace LibraryChoices {
// Hands the library's menus these choices on `document` (start-up, once).
void bind(Document &document);
// Stage > Get: the floor saved under `name` back on the stage, by way of the alignment chooser.
void chooseStage(const QString &name);
// Stage > Delete: the removal sheet for `name`.
void chooseStageRemoval(const QString &name);
// Imports: arms the kept picture of `name` on `document` for placing as an import.
void armImport(Document &document, const QString &name);
// Groups: arms the group `name` on `document` for placing, the stage grown to take it.
void openGroup(Document &document, const QString &name);
// Imports > Delete and Groups > Delete: the confirmation for `name` of kind "import" or "custom".
void askDelete(const QString &name, int index, const QString &kind);
} // namespace LibraryChoices
