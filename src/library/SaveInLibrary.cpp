// The user library's additions: a stage floor and an imported picture, each put into its menus
// at once and written to the preferences store, in one write with the list that names it.
#include "library/SaveInLibrary.h"

#include "app/PrefsStore.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "library/PrefsMessages.h"
#include "library/UserLibrary.h"
#include "platform/Dialogs.h"
#include "platform/PictureBlob.h"
#include "plot/EditHistory.h"

using LibraryMenus::Entry;

SaveInLibrary::Stored SaveInLibrary::write(const QString &list, const QString &name, const QByteArray &entry,
                                           bool listFirst) {
    bool taken = false;
    // The name is checked in the same transaction that writes it: an entry of any kind that
    // another copy of the program wrote under it meanwhile is never replaced.
    const bool written = PrefsStore::update(
        [&](const VirtualVolume &store) {
            if (Library::takenIn(store, name)) {
                taken = true;
                return VirtualVolume::Change{};
            }
            // The list is what the store lists at the moment of writing, with this name added.
            const std::pair<QString, QByteArray> listed{list,
                                                        *LibraryStreams::mergedListIn(store, list, {name})};
            const std::pair<QString, QByteArray> own{name, entry};
            return VirtualVolume::Change{listFirst ? StreamList{listed, own} : StreamList{own, listed}, {}};
        },
        true);
    return taken ? Stored::Taken : written ? Stored::Written : Stored::Failed;
}

bool SaveInLibrary::floor(Plot &plot, EditHistory &history, const QString &name, QWidget *parent) {
    Library::catchUp();
    UserLibrary &library = UserLibrary::current();
    // The floor in use, or without one the floor saved last, as it has always been stored.
    const bool hasFloor = !plot.floor.isNull();
    const QByteArray encoded = PictureBlob::encode(hasFloor ? plot.floor : library.stagePictures.back());
    const QString spec = hasFloor ? plot.floorSizeWidth + QStringLiteral("+") + plot.floorSizeDepth
                                  : (library.stageSpecs.isEmpty() ? QString() : library.stageSpecs.last());
    // Without the Stage menus nothing is stored.
    const bool shown = LibraryMenus::has(Entry::StageGet) && LibraryMenus::has(Entry::StageDelete);
    // The list first, then the floor's own stream, in one write; the user chose the name.
    const Stored stored =
        shown ? write(QStringLiteral("stagefile"), name, LibraryStreams::stageEntry(encoded, spec), true)
              : Stored::Failed;
    if (stored == Stored::Taken)
        return false;
    library.hasFloors = true;
    history.edit([&plot] { plot.hasFloor = true; });
    if (hasFloor) {
        library.stagePictures.push_back(plot.floor);
        library.stageSpecs.append(spec);
    }
    library.stageLengths.push_back(std::int32_t(encoded.size()));
    library.stageNames.append(name);
    ++library.stageCount;
    if (!LibraryMenus::insert(Entry::StageGet, name) || !LibraryMenus::insert(Entry::StageDelete, name))
        return true;
    if (stored == Stored::Written)
        Library::noteWritten(LibraryNames::Kind::Stage, name);
    else
        PrefsMessages::reportWriteFailure(
            parent, QStringLiteral("The stage \"%1\" is in the Stage menus until you quit, "
                                   "but it could not be saved for later.")
                        .arg(name));
    return true;
}

void SaveInLibrary::import(const Picture &picture, QString &name, QWidget *parent) {
    UserLibrary &library = UserLibrary::current();
    // A name the store cannot keep apart from its other streams is never written (asked
    // before the name joins the imports, where it would clash with itself).
    const bool storable = LibraryNames::refusal(name, LibraryNames::Kind::Import).isEmpty();
    const bool shown = LibraryMenus::has(Entry::Import) && LibraryMenus::has(Entry::ImportDelete);
    const Stored stored = storable && shown
                              ? write(QStringLiteral("importfile"), name,
                                      LibraryStreams::pictureEntry(PictureBlob::encode(picture)), true)
                              : Stored::Failed;
    if (stored == Stored::Taken) {
        // Armed already: the picture is placed as it is, but kept under no name another copy
        // of the program has just taken.
        Dialogs::message(parent,
                         QStringLiteral("The name \u201C%1\u201D has just been used in another copy of "
                                        "Bandlayouter, so the picture was not kept in the Imports menu.")
                             .arg(name));
        name.clear();
        return;
    }
    library.hasImports = true;
    library.importNames.append(name);
    ++library.importCount;
    if (!LibraryMenus::insert(Entry::Import, name) || !LibraryMenus::insert(Entry::ImportDelete, name))
        return;
    if (stored == Stored::Written)
        Library::noteWritten(LibraryNames::Kind::Import, name);
    else if (storable)
        PrefsMessages::reportWriteFailure(parent,
                                          QStringLiteral("The import \"%1\" is in the Imports menu until you "
                                                         "quit, but it could not be saved for later.")
                                              .arg(name));
    name.clear();
}
