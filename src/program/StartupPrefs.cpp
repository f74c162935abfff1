// Reading the preferences store at start-up: every setting, the saved stage floors and the
// kept imports with their menu entries, and then the groups.
#include "program/StartupPrefs.h"

#include "app/App.h"
#include "document/model/read_streams.h"

#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "library/UserLibrary.h"
#include "platform/BinaryStream.h"
#include "program/StartupPrefs.h"

#include <QCoreApplication>
#include <optional>

namespace {
// What the stage window takes from the store, kept until the window exists.
struct ForStageWindow {
    std::optional<bool> have_stages;
    std::optional<QString> keepvalue;
} g_forWindow;

void handOver() {
    if (StageView::existing())
        applyStartupPrefs();
}

// One stream's fields read by `read`; a stream shorter than its layout leaves what it had
// not reached yet as it was.
template <class Read> void readStream(VirtualVolume &store, const char *name, Read read) {
    std::optional<QByteArray> bytes;
    try {
        bytes = store.read(QString::fromLatin1(name));
    } catch (const VolumeError &) {
        return;
    }
    if (!bytes)
        return;
    BinaryStream in(*bytes);
    try {
        read(in);
    } catch (const StreamError &) {
    }
}

std::optional<QByteArray> entryBytes(VirtualVolume &store, const QString &name) {
    try {
        return store.read(name);
    } catch (const VolumeError &) {
        return std::nullopt;
    }
}
// The library the store holds that this run has not yet read (its saved stage floors, kept
// imports and groups) into the library and its menus: at start-up, and at the first library
// read or write of a run whose start found the store unreadable (another program held it).
void readLibrary(App &app, VirtualVolume &store);
bool readFloors(App &app, VirtualVolume &store);  // false when the Stage menus are missing
bool readImports(App &app, VirtualVolume &store); // false when the Imports menus are missing

} // namespace

void applyStartupPrefs() {
    if (g_forWindow.have_stages)
        UserLibrary::current().hasFloors = *g_forWindow.have_stages;
    if (g_forWindow.keepvalue)
        PrefsStore::prefs().startupListStyle = *g_forWindow.keepvalue;
    g_forWindow = {};
}

void do_prefs(App &app) {
    std::optional<VirtualVolume> store = PrefsStore::openExisting();
    do_prefs(app, store ? &*store : nullptr);
}

void do_prefs(App &app, VirtualVolume *opened) {
    // What the store lists is read into the library again whenever the library is used: a
    // store that could not be read now (another program holds it) keeps the defaults for the
    // settings, and its library is read in once it can be; what another copy of the program
    // adds later is read in the same way.
    if (app.starting)
        Library::readStoreWith([&app](VirtualVolume &store) { readLibrary(app, store); });
    if (!opened)
        return;
    VirtualVolume &store = *opened;
    ProgramPrefs &prefs = PrefsStore::prefs();
    readStream(store, "metrics", [&prefs](BinaryStream &in) { prefs.metric = in.ReadBoolean(); });
    readStream(store, "concur", [&app](BinaryStream &in) { app.agreed = in.ReadBoolean(); });

    if (!readFloors(app, store)) {
        handOver();
        return;
    }

    readStream(store, "sts", [&prefs](BinaryStream &in) {
        prefs.scaleToStage = in.ReadBoolean();
        if (prefs.scaleToStage)
            prefs.scaleToStageStored = true;
    });
    readStream(store, "inputs", [&prefs](BinaryStream &in) {
        ProgramPrefs::StoredPlotPrefs &stored = prefs.storedPlotPrefs;
        stored.eightLines = in.ReadBoolean();
        stored.subcolumns = in.ReadBoolean();
        if (stored.eightLines)
            g_forWindow.keepvalue = QStringLiteral("forty8");
        else if (stored.subcolumns)
            g_forWindow.keepvalue = QStringLiteral("columnar");
        if (!in.EOF_()) {
            stored.listOff = in.ReadBoolean();
            if (stored.listOff)
                g_forWindow.keepvalue = QStringLiteral("no_list");
        }
    });
    readStream(store, "name_pos", [&prefs](BinaryStream &in) {
        prefs.riserShowsDimensions = in.ReadBoolean();
        prefs.riserLabelPlace = in.ReadPString();
    });
    readStream(store, "show",
               [&prefs](BinaryStream &in) { prefs.storedPlotPrefs.sizeLabelShown = in.ReadBoolean(); });
    readStream(store, "color", [&prefs](BinaryStream &in) {
        // Three Int32 components; a store that holds a colour code string instead (its
        // first byte a non-zero length, which no component's high byte can be) names it.
        if (in.Length() > 0 && in.data().at(0) != 0) {
            prefs.selectColor = Doc::colourFromCode(in.ReadPString());
            return;
        }
        const std::int32_t r = in.ReadInt32(), g = in.ReadInt32(), b = in.ReadInt32();
        prefs.selectColor = QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    });
    handOver();

    if (!app.starting)
        return;
    if (readImports(app, store))
        Library::readGroups(store);
    Library::noteStored(store);
}

namespace {

bool readFloors(App &app, VirtualVolume &store) {
    using LibraryMenus::Entry;
    UserLibrary &library = UserLibrary::current();
    // Saved stage floors. A listed stage whose stream is missing or damaged keeps an empty
    // place, so that the lists stay in step with the names (and the entry can be removed).
    std::optional<QByteArray> stagefile = entryBytes(store, QStringLiteral("stagefile"));
    if (!stagefile)
        return true;
    const LibraryStreams::List list = LibraryStreams::readReadable(*stagefile);
    if (app.starting)
        g_forWindow.have_stages = list.flag;
    else if (list.flag)
        library.hasFloors = true;
    // (names this run lists already are not read twice; a list that names one twice keeps both)
    const QStringList known = library.stageNames;
    QStringList added;
    for (const QString &name : list.names) {
        if (LibraryNames::indexOf(known, name) > 0)
            continue;
        added.append(name);
        library.stageNames.append(name);
        ++library.stageCount;
        LibraryStreams::StageEntry entry;
        if (const auto bytes = entryBytes(store, name)) {
            try {
                entry = LibraryStreams::readStageEntry(*bytes);
            } catch (const StreamError &) {
            }
        }
        library.stageLengths.push_back(entry.length);
        library.stagePictures.push_back(entry.picture.value_or(Picture()));
        library.stageSpecs.append(entry.spec);
    }
    if (!LibraryMenus::has(Entry::StageGet) || !LibraryMenus::has(Entry::StageDelete))
        return false;
    for (const QString &name : std::as_const(added)) {
        LibraryMenus::insert(Entry::StageGet, name);
        LibraryMenus::insert(Entry::StageDelete, name);
    }
    return true;
}

bool readImports(App &app, VirtualVolume &store) {
    using LibraryMenus::Entry;
    UserLibrary &library = UserLibrary::current();
    if (const auto importfile = entryBytes(store, QStringLiteral("importfile"))) {
        const LibraryStreams::List list = LibraryStreams::readReadable(*importfile);
        library.hasImports = library.hasImports || list.flag;
        QStringList added;
        for (const QString &name : list.names)
            if (LibraryNames::indexOf(library.importNames, name) <= 0)
                added.append(name);
        library.importCount += std::int32_t(added.size());
        if (!LibraryMenus::has(Entry::Import) || !LibraryMenus::has(Entry::ImportDelete))
            return false;
        for (const QString &name : std::as_const(added)) {
            LibraryMenus::insert(Entry::Import, name);
            LibraryMenus::insert(Entry::ImportDelete, name);
            library.importNames.append(name);
            app.impname.append(name);
            // A picture that is missing or does not decode keeps an empty place, so that
            // App.imports stays paired with App.impname.
            std::optional<Picture> pic;
            if (const auto bytes = entryBytes(store, name)) {
                try {
                    pic = LibraryStreams::readPictureEntry(*bytes);
                } catch (const StreamError &) {
                }
            }
            if (pic)
                pic->setTransparent(1);
            app.imports.push_back(pic.value_or(Picture()));
        }
    }
    return true;
}

void readLibrary(App &app, VirtualVolume &store) {
    if (readFloors(app, store) && readImports(app, store))
        Library::readGroups(store);
}

} // namespace
