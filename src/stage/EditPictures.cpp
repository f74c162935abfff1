#include "stage/EditPictures.h"

#include "catalogue/ViewDictionary.h"
#include "platform/ImageKit.h"

#include <QPainter>
#include <algorithm>

Picture EditPictures::copyOf(const Picture &src) {
    if (src.isNull())
        return Picture();
    Picture copy(src.width(), src.height());
    QPainter g(&copy.edit());
    g.drawImage(0, 0, src.image());
    return copy;
}

Picture EditPictures::scaledToStage(const Picture &src) {
    if (src.isNull())
        return Picture();
    ImageKit kit(src);
    kit.scale(std::max(1, int(unsigned(src.width() * 0.8))), std::max(1, int(unsigned(src.height() * 0.8))));
    Picture copy = kit.CopyPicture();
    copy.setTransparent(1);
    return copy;
}

Picture EditPictures::rotatedAndTrimmed(const Picture &src, double degrees) {
    if (src.isNull())
        return Picture();
    ImageKit turned(copyOf(src));
    turned.rotate(degrees);
    ImageKit trimmed(copyOf(turned.CopyPicture()));
    trimmed.trim(QColor(255, 255, 255), 0.0);
    return trimmed.CopyPicture();
}

std::optional<Picture> EditPictures::viewPicture(const QString &key) {
    return ViewDictionary::viewPicture(key);
}
