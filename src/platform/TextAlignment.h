#pragma once
// The framework's alignment codes of a text, as stored in plots and preferences.
#include <Qt>

namespace TextAlignment {

// 0 default, 1 left, 2 centre, 3 right. The default (and any unknown code) is the leading
// edge, which is the left one for left-to-right text.
inline Qt::Alignment toQt(int code) {
    switch (code) {
    case 1:
        return Qt::AlignLeft;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeading;
    }
}

} // namespace TextAlignment
