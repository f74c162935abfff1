// The user library's lists: the groups read at start-up, placing and deleting a group,
// deleting an import and removing a saved stage floor.
#include "library/UserLibrary.h"

#include "app/Globals.h"
#include "plot/StageView.h"
#include "plot/instrument.h"

#include "app/PrefsStore.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "platform/Dialogs.h"

#include <QLabel>

using LibraryMenus::Entry;

UserLibrary &UserLibrary::current() {
    static UserLibrary library;
    return library;
}

namespace {
// "importfile" or "groupfile" rewritten in place after a removal: only in a store that
// exists, only when the list stream exists and its leading Boolean is true.
void rewriteListInPlace(const QString &stream, const QStringList &names, bool onlyWhenFlagged) {
    const auto stored = PrefsStore::read(stream);
    if (!stored)
        return;
    if (const auto bytes = LibraryStreams::rewriteList(*stored, names, onlyWhenFlagged))
        PrefsStore::writeExisting({{stream, *bytes}});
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
    const LibraryStreams::List list = LibraryStreams::readListOrNone(*bytes);
    library.hasGroups = list.flag;
    for (const QString &name : list.names) {
        library.groupNames.append(name);
        LibraryMenus::insert(Entry::Group, name);
        LibraryMenus::insert(Entry::GroupDelete, name);
    }
}

namespace {
void removeGroup(const QString &name) {
    UserLibrary &library = UserLibrary::current();
    const bool stored = PrefsStore::openExisting().has_value();
    if (stored)
        PrefsStore::writeExisting({}, {name});
    LibraryMenus::remove(Entry::Group, name);
    removeName(library.groupNames, name);
    LibraryMenus::remove(Entry::GroupDelete, name);
    if (stored)
        rewriteListInPlace(QStringLiteral("groupfile"), library.groupNames, true);
    if (library.groupNames.size() - 1 < 1)
        library.hasGroups = false;
}
} // namespace

void Library::deleteEntry(const QString &name, const QString &kind) {
    if (LibraryNames::same(kind, QStringLiteral("custom"))) {
        removeGroup(name);
        return;
    }
    UserLibrary &library = UserLibrary::current();
    const bool stored = PrefsStore::openExisting().has_value();
    if (stored)
        PrefsStore::writeExisting({}, {name});
    LibraryMenus::remove(Entry::Import, name);
    // The plot shown keeps its items, no longer imports of the entry gone.
    if (StageView *w = StageView::existing())
        for (const InstrumentPtr &item : w->plot.items)
            if (item && LibraryNames::labels(item->nom, name))
                item->imported = false;
    removeName(library.importNames, name);
    LibraryMenus::remove(Entry::ImportDelete, name);
    if (stored)
        rewriteListInPlace(QStringLiteral("importfile"), library.importNames, true);
    if (library.importNames.size() - 1 < 1)
        library.hasImports = false;
}

void Library::removeStage(const QString &name) {
    UserLibrary &library = UserLibrary::current();
    QStringList &names = library.stageNames;
    const int i = LibraryNames::indexOf(names, name);
    if (i > 0) {
        Dialogs::MsgBox(QStringLiteral("The stage \u201C%1\u201D will be removed from the Stage menus.")
                            .arg(names[i]));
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
    // The stage's own stream goes with its name, so that nothing unlisted stays behind.
    QStringList remove;
    if (i > 0 && LibraryNames::indexOf(names, name) < 0)
        remove.append(name);
    if (const auto stored = PrefsStore::read(QStringLiteral("stagefile"))) {
        if (names.size() > 1)
            PrefsStore::writeExisting({{QStringLiteral("stagefile"), *LibraryStreams::rewriteList(*stored, names, false)}},
                                      remove);
        else
            PrefsStore::writeExisting({}, remove << QStringLiteral("stagefile"));
    } else if (!remove.isEmpty()) {
        PrefsStore::writeExisting({}, remove);
    }
    if (!LibraryMenus::built(Entry::StageGet))
        return;
    LibraryMenus::remove(Entry::StageGet, name);
    LibraryMenus::remove(Entry::StageDelete, name);
}

