#include "output/BandDrawings.h"

#include <QMutex>
#include <deque>
#include <utility>

namespace {
// Ten grid pages, with room for the pictures that undo steps still hold.
constexpr std::size_t kKept = 40;

struct Entry {
    qint64 key;
    BandDrawings::Drawing drawing;
};

QMutex g_lock;
std::function<BandDrawings::Drawing(const Plot &, std::size_t, const Picture &)> g_rebuild;
std::deque<Entry> &entries() {
    static std::deque<Entry> kept;
    return kept;
}
} // namespace

void BandDrawings::setRebuilder(std::function<Drawing(const Plot &, std::size_t, const Picture &)> rebuild) {
    const QMutexLocker hold(&g_lock);
    g_rebuild = std::move(rebuild);
}

void BandDrawings::remember(const Picture &picture, Drawing drawing) {
    if (picture.isNull())
        return;
    const QMutexLocker hold(&g_lock);
    std::deque<Entry> &kept = entries();
    const qint64 key = picture.image().cacheKey();
    std::erase_if(kept, [key](const Entry &e) { return e.key == key; });
    kept.push_back({key, std::move(drawing)});
    while (kept.size() > kKept)
        kept.pop_front();
}

// A picture whose drawing was looked for in vain is remembered with none, so it is looked for
// once.
BandDrawings::Drawing BandDrawings::find(const Plot &plot, const Picture &picture, std::size_t index) {
    if (picture.isNull())
        return {};
    std::function<Drawing(const Plot &, std::size_t, const Picture &)> rebuild;
    {
        const QMutexLocker hold(&g_lock);
        const qint64 key = picture.image().cacheKey();
        for (const Entry &e : entries())
            if (e.key == key)
                return e.drawing;
        rebuild = g_rebuild;
    }
    Drawing found = rebuild ? rebuild(plot, index, picture) : Drawing();
    remember(picture, found);
    return found;
}
