#pragma once
// The library's pictures: a kept picture read back, the check that placing it keeps the plot
// within its budget, whether a floor is the library's, and keeping a custom group.
#include "platform/Picture.h"

#include <QString>
#include <optional>

namespace Library {

// Keeps a custom group: its name in the library, its two menu entries, its picture stream and
// "groupfile". False, with nothing changed, when the store holds an entry of that name that
// this run did not know: the caller asks for another name.
bool saveGroup(const Picture &pic, const QString &name);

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
