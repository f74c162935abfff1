// The application's side of the user library: the groups read at start-up, placing and
// deleting a group, deleting an import, removing a saved stage floor and the stage spec;
// and the Preferences and About commands.
#include "app/App.h"
#include "app/Globals.h"
#include "plot/instrument.h"

#include "app/PrefsStore.h"
#include "dialogs/AboutBox.h"
#include "dialogs/PrefsWindow.h"
#include "insert/LoadInWindow.h"
#include "library/Library.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStartup.h"
#include "library/LibraryStreams.h"
#include "library/StageFloors.h"
#include "menus/CommandDispatch.h"
#include "platform/Dialogs.h"
#include "plot/StageView.h"

#include <QLabel>

using LibraryMenus::Entry;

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

// Index 0 holds the placeholder, so only a match above 0 is removed; a name not found changes
// nothing.
void removeName(QStringList &namesWithPlaceholder, const QString &name) {
    const int i = LibraryNames::indexOf(namesWithPlaceholder, name);
    if (i > 0)
        namesWithPlaceholder.removeAt(i);
}
} // namespace

// Fills the group list and both group menus from the store's "groupfile". A store that cannot be
// read, or has no such stream, leaves them and hasgroup as they were.
void App::do_group(VirtualVolume &store) {
    std::optional<QByteArray> bytes;
    try {
        bytes = store.read(QStringLiteral("groupfile"));
    } catch (const VolumeError &) {
        return;
    }
    if (!bytes)
        return;
    LibraryStreams::List list;
    try {
        list = LibraryStreams::readList(*bytes);
    } catch (const StreamError &) {
        list = {}; // a list cut short gives no entries
    }
    hasgroup = list.flag;
    for (const QString &name : list.names) {
        nfile.append(name);
        LibraryMenus::insert(Entry::Group, name);
        LibraryMenus::insert(Entry::GroupDelete, name);
    }
}

// Arms the named group for placing; a name without a placeable picture changes nothing.
void App::open_group(const QString &name) {
    const std::optional<Picture> pic = Library::placeablePicture(name);
    if (!pic)
        return;
    LoadInWindow::instance();
    StageView &w = StageView::instance();
    // The stage only ever grows to hold the group, each side by itself: a 1000 x 400 picture on an
    // 800 x 600 canvas gives 1000 x 600.
    const int W = std::max(w.canvasSize().width(), pic->width());
    const int H = std::max(w.canvasSize().height(), pic->height());
    if (W != w.canvasSize().width() || H != w.canvasSize().height())
        w.setStageSize(W, H);
    // Arming changes nothing in the plot: the placing click records and marks the new item.
    G.arm(Armed::Group, *pic, name);
    CommandDispatch::requestEnable();
}

// The lists and menus are updated even when no preferences store exists; only the stream's removal
// and the list's rewrite depend on one.
void App::lose_group(const QString &name) {
    const bool stored = PrefsStore::openExisting().has_value();
    if (stored)
        PrefsStore::writeExisting({}, {name});
    LibraryMenus::remove(Entry::Group, name);
    removeName(nfile, name);
    LibraryMenus::remove(Entry::GroupDelete, name);
    // Must follow removeName, because nfile as it now stands is what gets written.
    if (stored)
        rewriteListInPlace(QStringLiteral("groupfile"), nfile, true);
    // The placeholder is not counted: with it alone left, 1 - 1 is below 1 and the flag goes off.
    if (nfile.size() - 1 < 1)
        hasgroup = false;
}

// The kind "custom" means a group and goes to lose_group; any other kind is handled as an import.
void App::do_delete(const QString &name, const QString &kind) {
    if (LibraryNames::same(kind, QStringLiteral("custom"))) {
        lose_group(name);
        return;
    }
    const bool stored = PrefsStore::openExisting().has_value();
    if (stored)
        PrefsStore::writeExisting({}, {name});
    LibraryMenus::remove(Entry::Import, name);
    // Items already in the plot stay there and only lose their imported mark.
    for (const InstrumentPtr &item : Plot::current().items)
        if (item && LibraryNames::labels(item->nom, name))
            item->imported = false;
    removeName(ifile, name);
    LibraryMenus::remove(Entry::ImportDelete, name);
    if (stored)
        rewriteListInPlace(QStringLiteral("importfile"), ifile, true);
    if (ifile.size() - 1 < 1)
        has_import = false;
}

// Drops a floor from the lists in memory first, then from the store, then from the menus. The
// later steps work from the shortened stagecall, so this order matters.
void App::lose_stage(const QString &name) {
    const int i = LibraryNames::indexOf(stagecall, name);
    if (i > 0) {
        Dialogs::MsgBox(QStringLiteral("The stage \u201C%1\u201D will be removed from the Stage menus.")
                            .arg(stagecall[i]));
        stagecall.removeAt(i);
        // spex, stage_pics and stagelen run parallel to stagecall, so the same index must leave
        // each of them, or later floors would pair with the wrong data. Each size is checked
        // because a list may be shorter.
        if (i < spex.size())
            spex.removeAt(i);
        if (size_t(i) < G.stage_pics.size())
            G.stage_pics.erase(G.stage_pics.begin() + i);
        if (size_t(i) < stagelen.size())
            stagelen.erase(stagelen.begin() + i);
        --sally;
    }
    if (stagecall.size() - 1 < 1)
        G.library_has_floors = false;
    if (!PrefsStore::openExisting())
        return;
    // The stage's own stream goes with its name, so that nothing unlisted stays behind.
    QStringList remove;
    // Asked after the removal above: if a second entry of the same name is still listed, the
    // stream they share is kept.
    if (i > 0 && LibraryNames::indexOf(stagecall, name) < 0)
        remove.append(name);
    // The shortened list and the stream's removal go to the store in one call. When only the
    // placeholder is left, "stagefile" itself is removed instead of being rewritten.
    if (const auto stored = PrefsStore::read(QStringLiteral("stagefile"))) {
        if (stagecall.size() > 1)
            PrefsStore::writeExisting({{QStringLiteral("stagefile"), *LibraryStreams::rewriteList(*stored, stagecall, false)}},
                                      remove);
        else
            PrefsStore::writeExisting({}, remove << QStringLiteral("stagefile"));
    } else if (!remove.isEmpty()) {
        PrefsStore::writeExisting({}, remove);
    }
    if (!LibraryMenus::menu(Entry::StageGet))
        return;
    LibraryMenus::remove(Entry::StageGet, name);
    LibraryMenus::remove(Entry::StageDelete, name);
}

// Takes the floor's size from its spec, two numbers around a plus sign: "40 + 24" gives ww 40 and
// hh 24. An unknown name or a spec without a plus leaves the current size alone.
void App::do_spex(const QString &name) {
    const int i = LibraryNames::indexOf(stagecall, name);
    if (i < 0 || i >= spex.size())
        return;
    const QString spec = spex[i];
    const int plus = spec.indexOf(QLatin1Char('+'));
    if (plus < 0)
        return;
    ww = toInt32(spec.left(plus).trimmed().toDouble());
    hh = toInt32(spec.mid(plus + 1).trimmed().toDouble());
    plot.floorSizeWidth = QString::number(ww);
    plot.floorSizeDepth = QString::number(hh);
    // The unit is worked out from the floor picture's pixel size and the two texts just set, so
    // they must be set first. Without a picture at this index the program's metric setting
    // decides.
    plot.floorSizeMetric = size_t(i) < G.stage_pics.size()
                               ? StageFloors::unitOf(G.stage_pics[size_t(i)].image().size(),
                                                     plot.floorSizeWidth, plot.floorSizeDepth)
                               : G.metric;
}

bool App::MorePreferences_Action() {
    prefswindow &w = prefswindow::instance();
    w.show();
    w.raise();
    w.activateWindow();
    return true;
}

bool App::AppleAbout_Action() {
    AboutBox &box = AboutBox::instance();
    box.show();
    box.raise();
    return true;
}

// The handlers capture nothing and call theApp() when a command runs, not when it is bound.
void installLibraryCommands() {
    CommandDispatch::bindApp(QStringLiteral("MorePreferences"), [] { return theApp().MorePreferences_Action(); });
    CommandDispatch::bindApp(QStringLiteral("AppleAbout"), [] { return theApp().AppleAbout_Action(); });
}
