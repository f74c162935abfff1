// The user library's additions: a stage floor and an imported picture, each put into its menus
// at once and written to the preferences store, in one write with the list that names it.
#include "library/SaveInLibrary.h"

#include "app/Globals.h"
#include "app/PrefsStore.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "library/UserLibrary.h"
#include "platform/PictureBlob.h"

using LibraryMenus::Entry;

void SaveInLibrary::floor(Plot &plot, const QString &name, QWidget *parent) {
    Library::catchUp();
    UserLibrary &library = UserLibrary::current();
    G.library_has_floors = true;
    plot.hasFloor = true;
    if (!plot.floor.isNull()) {
        G.stage_pics.push_back(plot.floor);
        library.stageSpecs.append(plot.floorSizeWidth + QStringLiteral("+") + plot.floorSizeDepth);
    }
    const QByteArray encoded = PictureBlob::encode(G.stage_pics.back());
    library.stageLengths.push_back(std::int32_t(encoded.size()));
    library.stageNames.append(name);
    ++library.stageCount;
    if (!LibraryMenus::insert(Entry::StageGet, name) || !LibraryMenus::insert(Entry::StageDelete, name))
        return;
    // The list first, then the floor's own stream, in one write; the user chose the name.
    // The list is what the store lists at the moment of writing, with this name added.
    const QByteArray entry = LibraryStreams::stageEntry(
        encoded, library.stageSpecs.isEmpty() ? QString() : library.stageSpecs.last());
    if (!PrefsStore::update(
            [&](const VirtualVolume &store) {
                const QString list = QStringLiteral("stagefile");
                return VirtualVolume::Change{
                    {{list, *LibraryStreams::mergedListIn(store, list, {name})}, {name, entry}}, {}};
            },
            true))
        PrefsStore::reportWriteFailure(
            parent, QStringLiteral("The stage \"%1\" is in the Stage menus until you quit, "
                                   "but it could not be saved for later.")
                        .arg(name));
}

void SaveInLibrary::import(const Picture &picture, QString &name, QWidget *parent) {
    Library::catchUp();
    UserLibrary &library = UserLibrary::current();
    library.hasImports = true;
    const QByteArray encoded = PictureBlob::encode(picture);
    // A name the store cannot keep apart from its other streams is never written (asked
    // before the name joins the imports, where it would clash with itself).
    const bool storable = LibraryNames::refusal(name, LibraryNames::Kind::Import).isEmpty();
    library.importNames.append(name);
    ++library.importCount;
    if (!LibraryMenus::insert(Entry::Import, name) || !LibraryMenus::insert(Entry::ImportDelete, name))
        return;
    if (storable &&
        !PrefsStore::update(
            [&](const VirtualVolume &store) {
                const QString list = QStringLiteral("importfile");
                return VirtualVolume::Change{{{list, *LibraryStreams::mergedListIn(store, list, {name})},
                                              {name, LibraryStreams::pictureEntry(encoded)}},
                                             {}};
            },
            true))
        PrefsStore::reportWriteFailure(parent,
                                       QStringLiteral("The import \"%1\" is in the Imports menu until you "
                                                      "quit, but it could not be saved for later.")
                                           .arg(name));
    name.clear();
}
