/*
 * Fetches an item's catalogue picture by handing the key to ViewDictionary unchanged.
 */
#include "stage/EditPictures.h"

#include "catalogue/ViewDictionary.h"

std::optional<Picture> EditPictures::viewPicture(const QString &key) {
    return ViewDictionary::viewPicture(key);
}
