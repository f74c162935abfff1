#include "stage/EditPictures.h"

#include "app/App.h"
#include "catalogue/ViewDictionary.h"

std::optional<Picture> EditPictures::viewPicture(const QString &key) {
    App *app = App::instance();
    if (!app || !app->the_dic)
        return std::nullopt;
    std::optional<Picture> pic = lookupView(*app->the_dic, key);
    if (pic && pic->isNull())
        return std::nullopt;
    return pic;
}
