// The library's entries when chosen, and keeping a custom group.
#include "library/Library.h"

#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "document/PlotPixels.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "library/PrefsMessages.h"
#include "library/SaveInLibrary.h"
#include "library/UserLibrary.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "platform/PictureBlob.h"
#include "plot/Dressing.h"

#include <QLabel>

namespace Library {

bool samePicture(const Picture &a, const Picture &b) {
    if (a.isNull() || b.isNull())
        return false;
    // A floor read back from a plot is the library's floor when its pixels are.
    return a.image().cacheKey() == b.image().cacheKey() ||
           (a.image().size() == b.image().size() && Picture::opaque(a.image()) == Picture::opaque(b.image()));
}

std::optional<Picture> storedPicture(const QString &name) {
    catchUp();
    const auto bytes = PrefsStore::read(name);
    if (!bytes)
        return std::nullopt;
    try {
        return LibraryStreams::readPictureEntry(*bytes);
    } catch (const StreamError &) {
        return std::nullopt;
    }
}

std::optional<Picture> placeablePicture(const QString &name) {
    std::optional<Picture> pic = storedPicture(name);
    StageView &w = StageView::instance();
    if (pic && !Doc::plotPixels(w.plot).admit(*pic)) {
        Dialogs::message(&CanvasWindow::of(w).widget(),
                         Doc::overBudgetMessage(QStringLiteral("The picture \u201C%1\u201D").arg(name)));
        return std::nullopt;
    }
    return pic;
}

bool saveGroup(const Picture &pic, const QString &name) {
    using LibraryMenus::Entry;
    if (!LibraryMenus::built(Entry::Group) || !LibraryMenus::built(Entry::GroupDelete))
        return true;
    catchUp();
    // The entry stream first, then the list; a new name was chosen by the user, so a damaged
    // store is set aside for it.
    const SaveInLibrary::Stored stored = SaveInLibrary::write(
        QStringLiteral("groupfile"), name, LibraryStreams::pictureEntry(PictureBlob::encode(pic)), false);
    if (stored == SaveInLibrary::Stored::Taken)
        return false;
    UserLibrary &library = UserLibrary::current();
    library.hasGroups = true;
    library.groupNames.append(name);
    LibraryMenus::insert(Entry::Group, name);
    LibraryMenus::insert(Entry::GroupDelete, name);
    if (stored == SaveInLibrary::Stored::Written)
        noteWritten(LibraryNames::Kind::Group, name);
    else
        PrefsMessages::reportWriteFailure(
            CanvasWindow::widgetOf(StageView::existing()),
            QStringLiteral("The group \"%1\" is in the Groups menu until you quit, "
                           "but it could not be saved for later.")
                .arg(name));
    return true;
}

} // namespace Library
