// The user library's additions: a stage floor and an imported picture, each put into its menus
// at once and written to the preferences store, in one write with the list that names it.
#include "library/SaveInLibrary.h"

#include "app/App.h"
#include "app/Globals.h"
#include "app/PrefsStore.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "platform/PictureBlob.h"

using LibraryMenus::Entry;

void SaveInLibrary::floor(Plot &plot, App &app, const QString &name, QWidget *parent) {
    G.library_has_floors = true;
    plot.hasFloor = true;
    if (!plot.floor.isNull()) {
        G.stage_pics.push_back(plot.floor);
        app.spex.append(plot.floorSizeWidth + QStringLiteral("+") + plot.floorSizeDepth);
    }
    const QByteArray encoded = PictureBlob::encode(G.stage_pics.back());
    app.stagelen.push_back(std::int32_t(encoded.size()));
    app.stagecall.append(name);
    ++app.sally;
    if (!LibraryMenus::insert(Entry::StageGet, name) || !LibraryMenus::insert(Entry::StageDelete, name))
        return;
    // The list first, then the floor's own stream, in one write; the user chose the name.
    QStringList names = app.stagecall.mid(0, app.sally + 1);
    if (!PrefsStore::writeAll(
            {{QStringLiteral("stagefile"), LibraryStreams::listBytes(G.library_has_floors, names)},
             {name, LibraryStreams::stageEntry(encoded, app.spex.isEmpty() ? QString() : app.spex.last())}},
            {}, true))
        PrefsStore::reportWriteFailure(parent, QStringLiteral("The stage \"%1\" is in the Stage menus until you quit, "
                                                              "but it could not be saved for later.")
                                                   .arg(name));
}

void SaveInLibrary::import(App &app, QString &name, QWidget *parent) {
    app.has_import = true;
    const QByteArray encoded = PictureBlob::encode(app.imports.back());
    // A name the store cannot keep apart from its other streams is never written (asked
    // before the name joins the imports, where it would clash with itself).
    const bool storable = LibraryNames::refusal(name, LibraryNames::Kind::Import).isEmpty();
    app.ifile.append(name);
    ++app.tally;
    if (!LibraryMenus::insert(Entry::Import, name) || !LibraryMenus::insert(Entry::ImportDelete, name))
        return;
    if (storable && !PrefsStore::writeAll({{QStringLiteral("importfile"), LibraryStreams::listBytes(true, app.ifile)},
                                           {name, LibraryStreams::pictureEntry(encoded)}},
                                          {}, true))
        PrefsStore::reportWriteFailure(parent, QStringLiteral("The import \"%1\" is in the Imports menu until you "
                                                              "quit, but it could not be saved for later.")
                                                   .arg(name));
    name.clear();
}
