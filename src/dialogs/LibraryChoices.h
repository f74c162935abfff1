#pragma once
// What the library's menu entries do when chosen: Stage > Get and Delete, an Imports entry, a
// Groups entry, and the Delete entries of Imports and Groups. Each opens the window that goes
// on with it, or arms the entry's picture for placing.
#include <QString>

class Document;
struct UserLibrary;

namespace LibraryChoices {
// Hands the library's menus these choices on `document`, from `library`, the program's
// (start-up, once).
void bind(Document &document, const UserLibrary &library);
// Stage > Get: the floor saved in `library` under `name` back on the stage, by way of the
// alignment chooser.
void chooseStage(const UserLibrary &library, const QString &name);
// Stage > Delete: the removal sheet for `name` in `library`.
void chooseStageRemoval(const UserLibrary &library, const QString &name);
// Imports: arms the kept picture of `name` on `document` for placing as an import.
void armImport(Document &document, const QString &name);
// Groups: arms the group `name` on `document` for placing, the stage grown to take it.
void openGroup(Document &document, const QString &name);
// Imports > Delete and Groups > Delete: the confirmation for `name` of kind "import" or "custom".
void askDelete(const QString &name, int index, const QString &kind);
} // namespace LibraryChoices
