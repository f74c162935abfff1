// Looking a view up without waiting for the loading threads.
#include "catalogue/CatalogueTable.h"
#include "catalogue/PictureCatalogue.h"
#include "catalogue/ViewDictionary.h"

std::optional<Picture> lookupView(ViewDictionary &dict, const QString &key) {
    return lookupView(dict, key, PictureCatalogue::shared());
}

std::optional<Picture> lookupView(ViewDictionary &dict, const QString &key, PictureCatalogue &catalogue) {
    if (auto found = dict.lookup(key))
        return found;
    const ViewRow *row = CatalogueTable::findView(key);
    if (!row)
        return std::nullopt;
    const Picture picture = catalogue.picture(QString::fromUtf8(row->file));
    if (picture.isNull())
        return picture;
    // Stored under the table's own key; whatever another writer stored meanwhile stays.
    return dict.setIfAbsent(QString::fromUtf8(row->key), picture);
}

std::optional<Picture> ViewDictionary::viewPicture(const QString &key) {
    ViewDictionary *dict = inUse();
    if (!dict)
        return std::nullopt;
    std::optional<Picture> pic = lookupView(*dict, key);
    if (pic && pic->isNull())
        return std::nullopt;
    return pic;
}
