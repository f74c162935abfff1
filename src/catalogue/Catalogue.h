#pragma once
// The program's way into its resource files: the shared PictureCatalogue.
#include "catalogue/PictureCatalogue.h"

namespace Catalogue {
// The picture of a catalogue file by exact name ("Straight_VocalR .png"); null when none.
inline Picture picture(const QString &fileName) {
    return PictureCatalogue::shared().picture(fileName);
}
// The picture by accessor name ("pic_KorgSV_1L"); null when none.
inline Picture byAccessor(const QString &accessor) {
    return PictureCatalogue::shared().byAccessor(accessor);
}
inline QString snd_tuning_up() {
    return PictureCatalogue::shared().snd_tuning_up();
}
inline QString txt_EULA() {
    return PictureCatalogue::shared().txt_EULA();
}
inline std::optional<QCursor> CursorResource168() {
    return PictureCatalogue::shared().CursorResource168();
}
inline std::optional<QCursor> CursorResource169() {
    return PictureCatalogue::shared().CursorResource169();
}
} // namespace Catalogue
