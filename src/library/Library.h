#pragma once
// What the library's entries and dialogs do when chosen, beyond the App and StageWindow
// members: a Stage > Get or Delete entry, an Imports entry, a Delete entry of Imports or
// Groups, and keeping a custom group.
#include "platform/Picture.h"

#include <QString>
#include <optional>

namespace Library {

// Stage > Get: the floor saved under `name` back on the stage, by way of the alignment chooser.
void chooseStage(const QString &name);
// Stage > Delete: the removal sheet for `name`.
void chooseStageRemoval(const QString &name);
// Imports: arms the kept picture of `name` for placing as an import.
void armImport(const QString &name);
// Imports > Delete and Groups > Delete: the confirmation for `name` of kind "import" or "custom".
void askDelete(const QString &name, int index, const QString &kind);
// Keeps a custom group: App.nfile, its two menu entries, its picture stream and "groupfile".
void saveGroup(const Picture &pic, const QString &name);

// The picture kept in the store's stream `name` (an import or a group); nothing when the
// store, the stream or a decodable picture is missing.
std::optional<Picture> storedPicture(const QString &name);

// The picture kept under `name`, when placing it keeps the plot within its pixel budget;
// otherwise nothing, after telling the user (armed, it could only be refused at the click).
std::optional<Picture> placeablePicture(const QString &name);

// Whether the floor in use is the library's floor: the very picture, or one with its pixels
// (the floor of a plot read back from its file).
bool samePicture(const Picture &a, const Picture &b);

} // namespace Library
