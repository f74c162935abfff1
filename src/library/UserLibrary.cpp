// The user library's lists: the groups read at start-up, placing and deleting a group,
// deleting an import and removing a saved stage floor.
#include "library/UserLibrary.h"

#include "app/Globals.h"
#include "app/StageView.h"
#include "plot/instrument.h"

#include "app/PrefsStore.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <optional>
#include <utility>

using LibraryMenus::Entry;

UserLibrary &UserLibrary::current() {
    static UserLibrary library;
    return library;
}

void Library::readWhenReadable(std::function<void(VirtualVolume &)> read) {
    UserLibrary::current().unreadStore = std::move(read);
}

void Library::catchUp() {
    UserLibrary &library = UserLibrary::current();
    if (!library.unreadStore)
        return;
    std::optional<VirtualVolume> store = PrefsStore::openExisting();
    if (!store)
        return;
    std::exchange(library.unreadStore, {})(*store);
}

namespace {
// The entry `name` the user deleted goes from the store with its name in the list stream
// `list`, in one transaction; the names another program listed meanwhile stay. Only in a store
// that exists, and the list only when it exists and its leading Boolean is true.
void removeStored(const QString &list, const QString &name) {
    PrefsStore::updateExisting([&](const VirtualVolume &store) {
        VirtualVolume::Change change{{}, {name}};
        if (const auto bytes = LibraryStreams::mergedListIn(store, list, {}, {name}))
            change.streams.push_back({list, *bytes});
        return change;
    });
}

void removeName(QStringList &namesWithPlaceholder, const QString &name) {
    const int i = LibraryNames::indexOf(namesWithPlaceholder, name);
    if (i > 0)
        namesWithPlaceholder.removeAt(i);
}
} // namespace

void Library::readGroups(VirtualVolume &store) {
    UserLibrary &library = UserLibrary::current();
    std::optional<QByteArray> bytes;
    try {
        bytes = store.read(QStringLiteral("groupfile"));
    } catch (const VolumeError &) {
        return;
    }
    if (!bytes)
        return;
    const LibraryStreams::List list = LibraryStreams::readReadable(*bytes);
    library.hasGroups = library.hasGroups || list.flag;
    // (names this run lists already are not read twice; a list that names one twice keeps both)
    const QStringList known = library.groupNames;
    for (const QString &name : list.names) {
        if (LibraryNames::indexOf(known, name) > 0)
            continue;
        library.groupNames.append(name);
        LibraryMenus::insert(Entry::Group, name);
        LibraryMenus::insert(Entry::GroupDelete, name);
    }
}

namespace {
void removeGroup(const QString &name) {
    UserLibrary &library = UserLibrary::current();
    removeStored(QStringLiteral("groupfile"), name);
    LibraryMenus::remove(Entry::Group, name);
    removeName(library.groupNames, name);
    LibraryMenus::remove(Entry::GroupDelete, name);
    if (library.groupNames.size() - 1 < 1)
        library.hasGroups = false;
}
} // namespace

void Library::deleteEntry(const QString &name, const QString &kind) {
    catchUp();
    if (LibraryNames::same(kind, QStringLiteral("custom"))) {
        removeGroup(name);
        return;
    }
    UserLibrary &library = UserLibrary::current();
    removeStored(QStringLiteral("importfile"), name);
    LibraryMenus::remove(Entry::Import, name);
    // The plot shown keeps its items, no longer imports of the entry gone.
    if (StageView *w = StageView::existing())
        for (const InstrumentPtr &item : w->plot.items)
            if (item && LibraryNames::labels(item->label, name))
                item->imported = false;
    removeName(library.importNames, name);
    LibraryMenus::remove(Entry::ImportDelete, name);
    if (library.importNames.size() - 1 < 1)
        library.hasImports = false;
}

void Library::removeStage(const QString &name) {
    catchUp();
    UserLibrary &library = UserLibrary::current();
    QStringList &names = library.stageNames;
    const int i = LibraryNames::indexOf(names, name);
    if (i > 0) {
        Dialogs::MsgBox(
            QStringLiteral("The stage \u201C%1\u201D will be removed from the Stage menus.").arg(names[i]));
        names.removeAt(i);
        if (i < library.stageSpecs.size())
            library.stageSpecs.removeAt(i);
        if (size_t(i) < G.stage_pics.size())
            G.stage_pics.erase(G.stage_pics.begin() + i);
        if (size_t(i) < library.stageLengths.size())
            library.stageLengths.erase(library.stageLengths.begin() + i);
        --library.stageCount;
    }
    if (names.size() - 1 < 1)
        G.library_has_floors = false;
    if (!PrefsStore::openExisting())
        return;
    // The stage's own stream goes with its name, so that nothing unlisted stays behind; the
    // stages another program listed meanwhile stay listed, and a list left empty goes.
    const bool lastOfItsName = i > 0 && LibraryNames::indexOf(names, name) < 0;
    PrefsStore::updateExisting([&](const VirtualVolume &store) {
        VirtualVolume::Change change;
        if (lastOfItsName)
            change.remove.append(name);
        const QString list = QStringLiteral("stagefile");
        const std::optional<QByteArray> stored = store.read(list);
        if (!stored)
            return change;
        const QByteArray bytes =
            LibraryStreams::mergedList(stored, {}, lastOfItsName ? QStringList{name} : QStringList{})
                .value_or(*stored);
        if (LibraryStreams::readReadable(bytes).names.isEmpty())
            change.remove.append(list);
        else
            change.streams.push_back({list, bytes});
        return change;
    });
    if (!LibraryMenus::built(Entry::StageGet))
        return;
    LibraryMenus::remove(Entry::StageGet, name);
    LibraryMenus::remove(Entry::StageDelete, name);
}
