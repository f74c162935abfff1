// The user library's lists: the groups read at start-up, placing and deleting a group,
// deleting an import and removing a saved stage floor.
#include "library/UserLibrary.h"

#include "app/StageView.h"
#include "plot/StageItem.h"

#include "app/PrefsStore.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <algorithm>
#include <optional>
#include <utility>

using LibraryMenus::Entry;

UserLibrary &UserLibrary::current() {
    static UserLibrary library;
    return library;
}

namespace {
using LibraryNames::Kind;

// Each kind of entry: its list stream, its names in the library, and its two menus.
struct KindPlace {
    Kind kind;
    const char *list;
    QStringList UserLibrary::*names;
    Entry menu;
    Entry deleteMenu;
};
constexpr KindPlace kKinds[] = {
    {Kind::Stage, "stagefile", &UserLibrary::stageNames, Entry::StageGet, Entry::StageDelete},
    {Kind::Import, "importfile", &UserLibrary::importNames, Entry::Import, Entry::ImportDelete},
    {Kind::Group, "groupfile", &UserLibrary::groupNames, Entry::Group, Entry::GroupDelete},
};

QStringList &storedOf(Kind kind) {
    return UserLibrary::current().stored[size_t(kind)];
}

bool among(const QStringList &names, const QString &name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const QString &n) { return LibraryNames::same(n, name); });
}

// The names the store's list of this kind holds now; nothing when the list cannot be read
// whole (a list that cannot be read says nothing of what was deleted).
std::optional<QStringList> listedIn(const VirtualVolume &store, const KindPlace &place) {
    try {
        const std::optional<QByteArray> bytes = store.read(QString::fromLatin1(place.list));
        return bytes ? LibraryStreams::readList(*bytes).names : QStringList();
    } catch (const VolumeError &) {
        return std::nullopt;
    } catch (const StreamError &) {
        return std::nullopt;
    }
}

void removeName(QStringList &namesWithPlaceholder, const QString &name) {
    const int i = LibraryNames::indexOf(namesWithPlaceholder, name);
    if (i > 0)
        namesWithPlaceholder.removeAt(i);
}

// The saved stage at `i` leaves the library's lists.
void forgetStageAt(int i) {
    UserLibrary &library = UserLibrary::current();
    library.stageNames.removeAt(i);
    if (i < library.stageSpecs.size())
        library.stageSpecs.removeAt(i);
    if (size_t(i) < library.stagePictures.size())
        library.stagePictures.erase(library.stagePictures.begin() + i);
    if (size_t(i) < library.stageLengths.size())
        library.stageLengths.erase(library.stageLengths.begin() + i);
    --library.stageCount;
}

// The import `name` leaves the library and its menus; the plot shown keeps its items, no
// longer imports of the entry gone.
void forgetImport(const QString &name) {
    UserLibrary &library = UserLibrary::current();
    LibraryMenus::remove(Entry::Import, name);
    if (StageView *w = StageView::existing())
        for (const InstrumentPtr &item : w->plot.items)
            if (item && LibraryNames::labels(item->label, name))
                item->imported = false;
    removeName(library.importNames, name);
    LibraryMenus::remove(Entry::ImportDelete, name);
    if (library.importNames.size() - 1 < 1)
        library.hasImports = false;
}

void forgetGroup(const QString &name) {
    UserLibrary &library = UserLibrary::current();
    LibraryMenus::remove(Entry::Group, name);
    removeName(library.groupNames, name);
    LibraryMenus::remove(Entry::GroupDelete, name);
    if (library.groupNames.size() - 1 < 1)
        library.hasGroups = false;
}

// An entry another copy of the program deleted leaves this run's library and menus.
void forgetDeletedElsewhere(Kind kind, const QString &name) {
    removeName(storedOf(kind), name);
    switch (kind) {
    case Kind::Stage: {
        const int i = LibraryNames::indexOf(UserLibrary::current().stageNames, name);
        if (i > 0)
            forgetStageAt(i);
        if (UserLibrary::current().stageNames.size() - 1 < 1)
            UserLibrary::current().hasFloors = false;
        LibraryMenus::remove(Entry::StageGet, name);
        LibraryMenus::remove(Entry::StageDelete, name);
        return;
    }
    case Kind::Import:
        forgetImport(name);
        return;
    case Kind::Group:
        forgetGroup(name);
        return;
    }
}

// Adds what `store` lists and this run does not, and notes which entries it lists.
void readIn(VirtualVolume &store) {
    if (const auto &read = UserLibrary::current().readStore) {
        try {
            read(store);
        } catch (const VolumeError &) {
        }
    }
    Library::noteStored(store);
}
} // namespace

void Library::readStoreWith(std::function<void(VirtualVolume &)> read) {
    UserLibrary::current().readStore = std::move(read);
}

void Library::noteStored(const VirtualVolume &store) {
    UserLibrary &library = UserLibrary::current();
    for (const KindPlace &place : kKinds) {
        const std::optional<QStringList> listed = listedIn(store, place);
        if (!listed)
            continue;
        QStringList &stored = storedOf(place.kind);
        const QStringList &names = library.*place.names;
        for (qsizetype i = 1; i < names.size(); ++i)
            if (among(*listed, names[i]) && !among(stored, names[i]))
                stored.append(names[i]);
    }
}

void Library::catchUp() {
    std::optional<VirtualVolume> store = PrefsStore::openExisting();
    if (store)
        readIn(*store);
}

void Library::refresh() {
    std::optional<VirtualVolume> store = PrefsStore::openExisting();
    if (!store)
        return;
    for (const KindPlace &place : kKinds) {
        const std::optional<QStringList> listed = listedIn(*store, place);
        if (!listed)
            continue;
        const QStringList stored = storedOf(place.kind);
        for (const QString &name : stored)
            if (!among(*listed, name))
                forgetDeletedElsewhere(place.kind, name);
    }
    readIn(*store);
}

bool Library::stillThere(Kind kind, const QString &name, QWidget *parent) {
    const QStringList stored = storedOf(kind);
    refresh();
    const KindPlace &place = kKinds[size_t(kind)];
    if (!among(stored, name) || LibraryNames::indexOf(UserLibrary::current().*place.names, name) > 0)
        return true;
    Dialogs::message(parent, QStringLiteral("\u201C%1\u201D is no longer in your library: another copy of "
                                            "Bandlayouter deleted it.")
                                 .arg(name));
    return false;
}

bool Library::takenIn(const VirtualVolume &store, const QString &name) {
    if (among(store.names(), name))
        return true;
    for (const KindPlace &place : kKinds) {
        const std::optional<QByteArray> bytes = store.read(QString::fromLatin1(place.list));
        if (bytes && among(LibraryStreams::readReadable(*bytes).names, name))
            return true;
    }
    return false;
}

void Library::noteWritten(Kind kind, const QString &name) {
    if (!among(storedOf(kind), name))
        storedOf(kind).append(name);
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

void Library::deleteEntry(const QString &name, const QString &kind) {
    catchUp();
    if (LibraryNames::same(kind, QStringLiteral("custom"))) {
        removeStored(QStringLiteral("groupfile"), name);
        removeName(storedOf(Kind::Group), name);
        forgetGroup(name);
        return;
    }
    removeStored(QStringLiteral("importfile"), name);
    removeName(storedOf(Kind::Import), name);
    forgetImport(name);
}

void Library::removeStage(const QString &name) {
    catchUp();
    UserLibrary &library = UserLibrary::current();
    QStringList &names = library.stageNames;
    const int i = LibraryNames::indexOf(names, name);
    if (i > 0) {
        Dialogs::MsgBox(
            QStringLiteral("The stage \u201C%1\u201D will be removed from the Stage menus.").arg(names[i]));
        forgetStageAt(i);
    }
    if (names.size() - 1 < 1)
        library.hasFloors = false;
    if (!PrefsStore::openExisting())
        return;
    // The stage's own stream goes with its name, so that nothing unlisted stays behind; the
    // stages another program listed meanwhile stay listed, and a list left empty goes.
    const bool lastOfItsName = i > 0 && LibraryNames::indexOf(names, name) < 0;
    if (lastOfItsName)
        removeName(storedOf(Kind::Stage), name);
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
