// Reading the preferences store at start-up: every setting, the saved stage floors and the
// kept imports with their menu entries, and then the groups.
#include "app/App.h"
#include "app/Globals.h"
#include "document/model/read_streams.h"

#include "app/PrefsStore.h"
#include "library/LibraryMenus.h"
#include "library/UserLibrary.h"
#include "program/StartupPrefs.h"
#include "library/LibraryStreams.h"
#include "platform/BinaryStream.h"
#include "plot/StageView.h"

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
} // namespace

void applyStartupPrefs() {
    if (g_forWindow.have_stages)
        G.library_has_floors = *g_forWindow.have_stages;
    if (g_forWindow.keepvalue)
        G.startup_list_style = *g_forWindow.keepvalue;
    g_forWindow = {};
}

void App::do_prefs() {
    if (auto store = PrefsStore::openExisting())
        do_prefs(*store);
}

void App::do_prefs(VirtualVolume &store) {
    using LibraryMenus::Entry;
    UserLibrary &library = UserLibrary::current();
    readStream(store, "metrics", [](BinaryStream &in) { G.metric = in.ReadBoolean(); });
    readStream(store, "concur", [this](BinaryStream &in) { agreed = in.ReadBoolean(); });

    // Saved stage floors. A listed stage whose stream is missing or damaged keeps an empty
    // place, so that the lists stay in step with the names (and the entry can be removed).
    std::optional<QByteArray> stagefile = entryBytes(store, QStringLiteral("stagefile"));
    if (stagefile) {
        const LibraryStreams::List list = LibraryStreams::readReadable(*stagefile);
        g_forWindow.have_stages = list.flag;
        library.stageCount = std::int32_t(list.names.size());
        for (const QString &name : list.names) {
            library.stageNames.append(name);
            LibraryStreams::StageEntry entry;
            if (const auto bytes = entryBytes(store, name)) {
                try {
                    entry = LibraryStreams::readStageEntry(*bytes);
                } catch (const StreamError &) {
                }
            }
            library.stageLengths.push_back(entry.length);
            G.stage_pics.push_back(entry.picture.value_or(Picture()));
            library.stageSpecs.append(entry.spec);
        }
        if (!LibraryMenus::has(Entry::StageGet) || !LibraryMenus::has(Entry::StageDelete)) {
            handOver();
            return;
        }
        for (int i = 1; i < library.stageNames.size(); ++i) {
            LibraryMenus::insert(Entry::StageGet, library.stageNames[i]);
            LibraryMenus::insert(Entry::StageDelete, library.stageNames[i]);
        }
    }

    readStream(store, "sts", [this](BinaryStream &in) {
        G.scale_to_stage = in.ReadBoolean();
        if (G.scale_to_stage)
            G.scale_to_stage_stored = true;
    });
    readStream(store, "inputs", [](BinaryStream &in) {
        Globals::StoredPlotPrefs &stored = G.stored_plot_prefs;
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
    readStream(store, "name_pos", [](BinaryStream &in) {
        G.riser_shows_dimensions = in.ReadBoolean();
        G.riser_label_place = in.ReadPString();
    });
    readStream(store, "show", [](BinaryStream &in) { G.stored_plot_prefs.sizeLabelShown = in.ReadBoolean(); });
    readStream(store, "color", [](BinaryStream &in) {
        // Three Int32 components; a store that holds a colour code string instead (its
        // first byte a non-zero length, which no component's high byte can be) names it.
        if (in.Length() > 0 && in.data().at(0) != 0) {
            G.select_color = Doc::colourFromCode(in.ReadPString());
            return;
        }
        const std::int32_t r = in.ReadInt32(), g = in.ReadInt32(), b = in.ReadInt32();
        G.select_color = QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
    });
    handOver();

    if (!starting)
        return;
    if (const auto importfile = entryBytes(store, QStringLiteral("importfile"))) {
        const LibraryStreams::List list = LibraryStreams::readReadable(*importfile);
        library.hasImports = list.flag;
        library.importCount = std::int32_t(list.names.size());
        if (!LibraryMenus::has(Entry::Import) || !LibraryMenus::has(Entry::ImportDelete))
            return;
        for (const QString &name : list.names) {
            LibraryMenus::insert(Entry::Import, name);
            LibraryMenus::insert(Entry::ImportDelete, name);
            library.importNames.append(name);
            impname.append(name);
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
            imports.push_back(pic.value_or(Picture()));
        }
    }
    Library::readGroups(store);
}
