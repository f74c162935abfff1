#pragma once
// The drag data of placed items ("axen"): the press point and, per dragged item, its index
// in the item list and its rectangle when the drag began, the pressed item first. The
// drop puts each item at its rectangle moved by the distance from the press to the drop.
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

class QDrag;

namespace ItemDrag {

inline constexpr char kMimeType[] = "application/x-bandlayouter-axen";

struct Entry {
    int index = 0;
    QRect rect;
};
struct Payload {
    QPoint press;
    std::vector<Entry> entries;
};

QByteArray encode(const Payload &payload);
// Strict reading: the press line must be two integers; an entry whose index is not plain
// decimal digits naming one of `itemCount` items, or whose rectangle does not read, is left
// out. Nothing at all when the press line does not read.
std::optional<Payload> decode(const QByteArray &data, int itemCount);

// Runs a drag to its end (QDrag::exec by default; tests put their own drop here).
using Runner = std::function<void(QDrag &)>;
void setRunner(Runner runner);
void run(QDrag &drag);

} // namespace ItemDrag
