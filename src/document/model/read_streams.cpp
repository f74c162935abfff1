#include "document/model/read_streams.h"

#include "document/model/DrawingStream.h"
#include "document/model/write_streams.h"
#include "platform/BinaryStream.h"
#include "platform/PictureBlob.h"
#include "platform/SharedWork.h"
#include "plot/Curtain.h"

#include <QHash>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace Doc {

namespace {

// The layouts that older documents used, by the version that replaced them.
constexpr std::int32_t kFullNoteRecords = 2090500;
constexpr std::int32_t kNotesLeftThelock = 2090700;
constexpr std::int32_t kGridStepInPixels = 2090700;

// A grid step beyond this is no grid a canvas can show.
constexpr std::int32_t kMaxGridStep = 4096;

[[noreturn]] void impossible(const char *what) {
    throw StreamError(what);
}

// The document's pictures would decode beyond the plot's pixel budget: the read stops.
struct OverBudget {};
// The input list is longer than a plot holds: the read stops.
struct ListTooLong {};

// Counts a distinct stored picture (known by `key`) by the size its header gives, before any
// pixel is decoded. A size beyond the limit a side is never decoded, so it costs nothing.
// A picture of more pixels than the whole budget is refused for that, however its sides are.
bool admitStored(PictureBlob::PixelBudget &budget, qint64 key, const QByteArray &bytes) {
    const std::optional<QSize> size = PictureBlob::pngSize(bytes);
    if (!size)
        return true;
    const qint64 pixels = qint64(size->width()) * size->height();
    if (size->width() > PictureBlob::maxSide || size->height() > PictureBlob::maxSide)
        return pixels <= PictureBlob::kPlotPixelBudget;
    return budget.admit(key, pixels);
}

bool listTooLong(const QString &text) {
    // Four bytes a character at most: a shorter text needs no encoding to be known to fit.
    return text.size() > kMaxListBytes / 4 && text.toUtf8().size() > kMaxListBytes;
}

// Pictures already decoded in this read, by their bytes: a plot holds many copies of the
// same catalogue picture, and each distinct one is decoded, and counted against the
// budget, once.
struct DecodedPictures {
    QHash<QByteArray, std::optional<Picture>> byBytes;
    PictureBlob::PixelBudget budget;
    std::function<void()> step; // after each picture decoded
};

// A distinct picture seen for the first time and counted against the budget: a new entry of
// `byBytes` that is decoded later, with others (see decodeTogether).
void admitNew(const QByteArray &bytes, DecodedPictures &decoded) {
    if (!admitStored(decoded.budget, decoded.byBytes.size(), bytes))
        throw OverBudget{};
    decoded.byBytes.insert(bytes, std::nullopt);
}

// Decodes `pending` (new entries of `byBytes`) on several threads. The step is taken on the calling thread,
// once for each picture decoded.
void decodeTogether(const std::vector<QByteArray> &pending, DecodedPictures &decoded) {
    if (pending.empty())
        return;
    std::vector<std::optional<Picture>> pictures(pending.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    // A picture whose decoding fails in any way (memory running out included) is one that does
    // not decode. Its pixels' digest is taken here too, on the same thread while they are fresh
    // in the cache: otherwise the main thread would take it as the opened plot becomes the
    // saved one, for every distinct picture of the plot.
    const auto decodeOne = [&](std::size_t i) {
        try {
            pictures[i] = PictureBlob::decode(pending[i], nullptr);
            if (pictures[i])
                (void)pictures[i]->pixelDigest();
        } catch (...) {
            pictures[i].reset();
        }
        ++done;
    };
    std::size_t stepped = 0;
    const auto stepUpTo = [&](std::size_t count) {
        for (; stepped < count; ++stepped)
            if (decoded.step)
                decoded.step();
    };
    // The calling thread takes the steps as pictures are done, whoever decoded them; what a step
    // throws waits until every helper has finished with what is declared above.
    const std::thread::id caller = std::this_thread::get_id();
    std::exception_ptr stepFailed;
    const auto work = [&] {
        for (std::size_t i = next++; i < pending.size(); i = next++) {
            decodeOne(i);
            if (std::this_thread::get_id() == caller && !stepFailed) {
                try {
                    stepUpTo(done.load());
                } catch (...) {
                    stepFailed = std::current_exception();
                }
            }
        }
    };
    // A thread costs more than a few small pictures take to decode.
    constexpr std::size_t kPicturesPerThread = 16;
    QThreadPool &pool = *QThreadPool::globalInstance();
    const int helpers = int(std::min<std::size_t>(std::size_t(std::max(1, pool.maxThreadCount()) - 1),
                                                  pending.size() / kPicturesPerThread));
    SharedWork::run(pool, helpers, work);
    if (stepFailed)
        std::rethrow_exception(stepFailed);
    stepUpTo(pending.size());
    for (std::size_t i = 0; i < pending.size(); ++i)
        decoded.byBytes[pending[i]] = std::move(pictures[i]);
}

// A stored picture as the format lays it out. A length of 0 is no picture; a picture that
// does not decode is reported through `bad` and its bytes are skipped, so the fields after
// it still line up. The size in the picture's header is counted before any pixel is
// decoded, so a document beyond the budget costs neither the memory nor the time.
std::optional<Picture> readPicture(BinaryStream &s, bool &bad, DecodedPictures &decoded) {
    const std::int32_t n = s.ReadInt32();
    if (n < 0)
        impossible("a picture has a negative length");
    if (n == 0)
        return std::nullopt;
    const QByteArray bytes = s.Read(n);
    auto known = decoded.byBytes.constFind(bytes);
    if (known == decoded.byBytes.constEnd()) {
        if (!admitStored(decoded.budget, decoded.byBytes.size(), bytes))
            throw OverBudget{};
        known = decoded.byBytes.insert(bytes, PictureBlob::decode(bytes));
        if (decoded.step)
            decoded.step();
    }
    if (!*known)
        bad = true;
    return *known;
}

QColor colour(std::int32_t r, std::int32_t g, std::int32_t b) {
    auto c = [](std::int32_t v) { return std::clamp<std::int32_t>(v, 0, 255); };
    return QColor(c(r), c(g), c(b));
}

// Every loop below reads at least one byte a pass, so a count larger than the stream can
// hold ends at the stream's end (keeping what was read) instead of running on.
class Parser {
  public:
    Parser(const StreamLookup &lookup, const ReadOptions &options) : lookup_(lookup), options_(options) {
        decoded_.step = options_.pictureDecoded;
    }

    ReadResult run() {
        stream("theversion", [this](BinaryStream &s) { theversion(s); });
        stream("thedata", [this](BinaryStream &s) { thedata(s); });
        stream("belated", [this](BinaryStream &s) { belated(s); });
        if (!plot().items.empty())
            stream("is_note", [this](BinaryStream &s) { is_note(s); });
        stream("rotator", [this](BinaryStream &s) { rotator(s); });
        stream("thelock", [this](BinaryStream &s) { thelock(s); });
        if (plot().drawing.hasContent)
            stream("thedata1", [this](BinaryStream &s) { thedata1(s); });
        if (plot().hasCurtain)
            stream("thedata2", [this](BinaryStream &s) { thedata2(s); });
        stream("th_list", [this](BinaryStream &s) { th_list(s); });
        stream("listheight", [this](BinaryStream &s) { listheight(s); });
        if (has().listheight && !plot().listSubcolumns)
            stream("gridpages", [this](BinaryStream &s) { gridpages(s); });
        stream("thestage", [this](BinaryStream &s) { thestage(s); });
        if (has().stagePicture && plot().hasCurtain)
            stream("barefloor", [this](BinaryStream &s) { barefloor(s); });
        stream("gridfile", [this](BinaryStream &s) { gridfile(s); });
        stream("show", [this](BinaryStream &s) { show(s); });
        return std::move(r_);
    }

  private:
    Plot &plot() { return r_.plot; }
    ReadFlags &has() { return r_.has; }

    template <class F> void stream(const char *name, F body) {
        const QString key = QString::fromLatin1(name);
        const std::optional<QByteArray> bytes = lookup_(key);
        if (!bytes)
            return;
        BinaryStream s(*bytes);
        try {
            body(s);
        } catch (const StreamError &) {
            damage(key);
        }
    }
    void damage(const QString &name) {
        if (!r_.damaged.contains(name))
            r_.damaged << name;
    }

    void theversion(BinaryStream &s) {
        has().theversion = true;
        r_.version = s.ReadPString();
        r_.versionNumber = versionNumber(r_.version);
        if (!s.EOF_()) {
            plot().converted = s.ReadBoolean();
            has().converted = true;
        }
    }

    void thedata(BinaryStream &s) {
        has().thedata = true;
        Plot &p = plot();
        const std::int32_t width = s.ReadInt32();
        const std::int32_t height = s.ReadInt32();
        p.canvasSize = QSize(width, height);
        p.hasCurtain = s.ReadBoolean();
        p.hasWings = s.ReadBoolean();
        const std::int32_t bnd = s.ReadInt32();
        const std::int32_t listBytes = s.ReadInt32();
        if (listBytes < 0)
            impossible("the input list has a negative length");
        // A length beyond the bytes there is damage, as for any field; one that is there is
        // refused only for being too long.
        if (listBytes > kMaxListBytes && listBytes <= s.remaining())
            throw ListTooLong{};
        p.listText = QString::fromUtf8(s.ReadView(listBytes));
        p.nameOnStage = s.ReadPString();
        has().plotHead = true;
        if (bnd >= 0) {
            // The items' pictures are decoded together once every item has been read (or the
            // stream has ended early): each item keeps the bytes of its picture until then
            // (none: no picture stored).
            std::vector<QByteArray> itemBytes;
            std::vector<QByteArray> pending;
            const auto givePictures = [&] {
                decodeTogether(pending, decoded_);
                r_.itemPictureLost.assign(itemBytes.size(), false);
                for (std::size_t i = 0; i < itemBytes.size(); ++i) {
                    StageItem &item = *p.items[i];
                    const std::optional<Picture> picture =
                        itemBytes[i].isEmpty() ? std::nullopt : decoded_.byBytes.value(itemBytes[i]);
                    if (picture) {
                        item.p = *picture;
                    } else {
                        item.p = lostPicturePlaceholder();
                        r_.itemPictureLost[i] = true;
                        if (!itemBytes[i].isEmpty()) {
                            item.undecodedPicture = itemBytes[i];
                            item.undecodedStandIn = item.p.image().cacheKey();
                            damage(QStringLiteral("thedata"));
                        }
                    }
                }
            };
            try {
                // left, top, an empty name and a picture length: 13 bytes at the least.
                // A count beyond the bytes left ends the loop at the stream's end.
                const std::int64_t count = std::int64_t(bnd) + 1;
                for (std::int64_t i = 0; i < count; ++i) {
                    auto item = std::make_shared<StageItem>();
                    item->left = s.ReadInt32();
                    item->top = s.ReadInt32();
                    item->label = s.ReadPString();
                    const std::int32_t n = s.ReadInt32();
                    if (n < 0)
                        impossible("a picture has a negative length");
                    QByteArray bytes;
                    if (n > 0) {
                        bytes = s.Read(n);
                        if (!decoded_.byBytes.contains(bytes)) {
                            admitNew(bytes, decoded_);
                            pending.push_back(bytes);
                        }
                    }
                    p.items.push_back(std::move(item));
                    itemBytes.push_back(bytes);
                }
            } catch (const StreamError &) {
                givePictures();
                throw;
            }
            givePictures();
        }
        p.drawing.hasContent = s.ReadBoolean();
        if (s.EOF_())
            return;
        bool bad = false;
        auto legs = readPicture(s, bad, decoded_);
        // A setting that marks no Legs item is kept as it is: the legs are hung from it all the same.
        const std::int32_t legno = s.ReadInt32();
        if (!legs) {
            damage(QStringLiteral("thedata"));
            return;
        }
        p.rightLegs = *legs;
        p.legCount = legno;
        has().legs = true;
    }

    void belated(BinaryStream &s) {
        has().belated = true;
        for (const InstrumentPtr &item : plot().items)
            item->scaled = s.ReadBoolean();
    }

    void is_note(BinaryStream &s) {
        has().is_note = true;
        const bool full = r_.versionNumber >= kFullNoteRecords;
        for (const InstrumentPtr &item : plot().items) {
            item->note = s.ReadBoolean();
            if (!item->note)
                continue;
            if (!full) {
                item->message = s.ReadPString();
                continue;
            }
            item->notesize = s.ReadInt32();
            item->notebold = s.ReadBoolean();
            const std::int32_t red = s.ReadInt32();
            const std::int32_t green = s.ReadInt32();
            const std::int32_t blue = s.ReadInt32();
            item->notecolor = colour(red, green, blue);
            item->message = s.ReadPString();
            item->fontname = s.ReadPString();
            item->lined = s.ReadInt32();
        }
        if (s.EOF_())
            return; // a layout without stairs
        for (const InstrumentPtr &item : plot().items)
            item->stair = s.ReadBoolean();
        plot().floorKeepsItemSizes = s.ReadBoolean();
        has().stairs = true;
    }

    void rotator(BinaryStream &s) {
        has().rotator = true;
        for (const InstrumentPtr &item : plot().items) {
            item->rotated = s.ReadBoolean();
            item->r_angle = s.ReadInt32();
            item->imported = s.ReadBoolean();
            item->ineligible = s.ReadBoolean();
            item->resized = s.ReadBoolean();
            item->riser = s.ReadBoolean();
            if (!s.EOF_())
                item->reversed = s.ReadBoolean();
        }
    }

    void thelock(BinaryStream &s) {
        has().thelock = true;
        const bool oldLayout = r_.versionNumber < kNotesLeftThelock;
        for (const InstrumentPtr &item : plot().items) {
            item->LockRight = s.ReadBoolean();
            item->LockR = s.ReadInt32();
            item->LockBottom = s.ReadBoolean();
            item->LockB = s.ReadInt32();
            item->lockH = s.ReadBoolean();
            item->centered = finite(s.ReadDouble());
            item->LockV = s.ReadBoolean();
            item->middle = finite(s.ReadDouble());
            if (!oldLayout)
                continue;
            item->note = s.ReadBoolean();
            if (!item->note)
                continue;
            item->notesize = s.ReadInt32();
            item->notebold = s.ReadBoolean();
            // The colour is a code text or three Int32; the high byte of a component is 0,
            // which reads as an empty text.
            const qint64 mark = s.Position();
            const QString code = s.ReadPString();
            if (!code.isEmpty()) {
                item->notecolor = Doc::colourFromCode(code);
            } else {
                s.setPosition(mark);
                const std::int32_t red = s.ReadInt32();
                const std::int32_t green = s.ReadInt32();
                const std::int32_t blue = s.ReadInt32();
                item->notecolor = colour(red, green, blue);
            }
            item->message = s.ReadPString();
        }
    }

    // A proportion that is not a number would move an item nowhere sensible on resize.
    static double finite(double v) { return std::isfinite(v) ? v : 0.0; }

    void thedata1(BinaryStream &s) {
        has().thedata1 = true;
        if (!readDrawing(s, plot().drawing))
            damage(QStringLiteral("thedata1"));
    }

    void thedata2(BinaryStream &s) {
        has().thedata2 = true;
        if (s.EOF_())
            return; // the curtain was shown without a curtain picture
        Plot &p = plot();
        const std::int32_t w = s.ReadInt32();
        if (w > 0) {
            r_.curtainWidth = w;
            p.curtainLeftHandleX = s.ReadInt32();
            p.curtainRightHandleX = s.ReadInt32();
            p.curtainTop = s.ReadInt32();
            has().curtainPlace = true;
        }
        if (!p.hasWings)
            return;
        r_.wingHeight = s.ReadInt32();
        has().wingHeight = true;
        if (has().legs)
            return;
        p.rightWingX = s.ReadInt32();
        p.leftWingX = s.ReadInt32();
        has().wingEdges = true;
    }

    void th_list(BinaryStream &s) {
        has().th_list = true;
        if (s.EOF_())
            return; // the plot had handed out no labels
        // The upper bound of the labels: -1 for none.
        const std::int32_t n = s.ReadInt32();
        if (n < -1)
            impossible("a negative count of labels");
        for (std::int64_t i = 0; i <= n; ++i)
            plot().takenLabels << s.ReadPString();
    }

    void listheight(BinaryStream &s) {
        has().listheight = true;
        Plot &p = plot();
        p.listEightLines = s.ReadBoolean();
        p.listSubcolumns = s.ReadBoolean();
        p.listOff = s.ReadBoolean();
        // The pages are read whenever they were written, though no list shows: they stay the
        // plot's, for a save to write back and for the grid when the list is shown again.
        if (p.listSubcolumns)
            pages(s, "listheight");
    }

    // The grid's pages kept while the list was laid out in another style.
    void gridpages(BinaryStream &s) { pages(s, "gridpages"); }

    // A page count, then each page's layout, picture and 24 cells.
    void pages(BinaryStream &s, const char *stream) {
        Plot &p = plot();
        std::int32_t count = s.ReadInt32();
        has().pages = true;
        bool tooMany = false;
        if (count < 0 || count > kMaxGridPages) {
            tooMany = true;
            count = std::clamp<std::int32_t>(count, 0, kMaxGridPages);
        }
        for (std::int32_t i = 0; i < count; ++i) {
            r_.pagePictureRead.push_back(false);
            p.listPageCount = i + 1;
            QStringList &cells = p.listPageCells[std::size_t(i)];
            cells = QStringList(kCellsPerPage);
            p.listPageLayouts[i] = s.ReadPString();
            bool bad = false;
            if (auto picture = readPicture(s, bad, decoded_)) {
                p.listPages[std::size_t(i)] = *picture;
                r_.pagePictureRead.back() = true;
            }
            if (bad)
                damage(QString::fromLatin1(stream));
            for (int j = 0; j < kCellsPerPage; ++j)
                cells[j] = s.ReadPString();
        }
        if (tooMany)
            impossible("an impossible number of grid pages");
    }

    void thestage(BinaryStream &s) {
        has().thestage = true;
        Plot &p = plot();
        p.hasFloor = s.ReadBoolean();
        if (!p.hasFloor)
            return;
        p.floorAtTop = s.ReadBoolean();
        bool bad = false;
        if (auto picture = readPicture(s, bad, decoded_)) {
            // The floor as the stage showed it: with the curtain drawn on while it was down.
            (p.hasCurtain ? p.floorWithCurtain : p.floor) = *picture;
            has().stagePicture = true;
        }
        if (bad)
            damage(QStringLiteral("thestage"));
    }

    // The floor under the dressing "thestage" holds: taken only when it is the size of the floor
    // there, within the curtain's margins and below its band.
    void barefloor(BinaryStream &s) {
        Plot &p = plot();
        bool bad = false;
        std::optional<Picture> picture = readPicture(s, bad, decoded_);
        if (picture && picture->width() == p.floorWithCurtain.width() - 2 * Curtain::kWingWidth &&
            picture->height() < p.floorWithCurtain.height()) {
            p.floor = *picture;
            has().bareFloor = true;
        } else {
            bad = true;
        }
        if (bad)
            damage(QStringLiteral("barefloor"));
    }

    void gridfile(BinaryStream &s) {
        const std::int32_t v = s.ReadInt32();
        const std::int32_t step =
            r_.versionNumber < kGridStepInPixels ? std::int32_t(gridStepFromOldCode(v, options_.metric)) : v;
        if (step < 0 || step > kMaxGridStep)
            impossible("an impossible grid step");
        plot().gridStep = step;
        has().gridfile = true;
        plot().gridShown = s.ReadBoolean();
        if (!s.EOF_()) {
            plot().gridPrinted = s.ReadBoolean();
            has().printgrid = true;
        }
        // A plot that never chose a grid stores the step 0; such a grid cannot be shown.
        if (plot().gridShown && step == 0) {
            plot().gridShown = false;
            impossible("a grid shown without a step");
        }
    }

    void show(BinaryStream &s) {
        has().show = true;
        Plot &p = plot();
        p.sizeLabelShown = s.ReadBoolean();
        if (!p.sizeLabelShown)
            return;
        p.showAs = s.ReadBoolean();
        has().showas = true;
        // The user's stage size is stored whenever showas is on; whether it is shown (only
        // without a stage floor) is the stage's business.
        if (!p.showAs || s.EOF_())
            return;
        const std::int32_t width = s.ReadInt32();
        const std::int32_t depth = s.ReadInt32();
        // Whole numbers up to what the Preferences window takes; 0 stands for none entered.
        constexpr std::int32_t kMaxShownSize = 99999;
        if (width < 0 || depth < 0 || width > kMaxShownSize || depth > kMaxShownSize)
            impossible("an impossible stage size");
        p.shownWidth = width;
        p.shownDepth = depth;
        has().showno = true;
    }

    const StreamLookup &lookup_;
    ReadOptions options_;
    ReadResult r_;
    DecodedPictures decoded_;
};

} // namespace

ReadResult readStreams(const StreamLookup &lookup, const ReadOptions &options) {
    try {
        return Parser(lookup, options).run();
    } catch (const OverBudget &) {
        ReadResult refused;
        refused.overBudget = true;
        return refused;
    } catch (const ListTooLong &) {
        ReadResult refused;
        refused.listTooLong = true;
        return refused;
    }
}

QString listLimitInWords() {
    return QStringLiteral("%1 MB").arg(kMaxListBytes / (1024 * 1024));
}

BeyondLimit beyondLimits(const Plot &plot) {
    if (listTooLong(plot.listText))
        return BeyondLimit::List;
    // The pictures as a save stores them, each distinct stored form counted once, as a read counts them.
    PictureBlob::PixelBudget budget;
    QSet<QByteArray> stored;
    const auto fits = [&](const Picture &picture) {
        if (picture.isNull())
            return true;
        const QByteArray bytes = PictureBlob::encode(picture);
        if (stored.contains(bytes))
            return true;
        stored.insert(bytes);
        return admitStored(budget, stored.size(), bytes);
    };
    // Only the pictures a save writes: the floor while the plot has one, the pages' pictures
    // while the list is laid out in sub-columns, up to the pages in use.
    bool all = fits(plot.rightLegs) && (!plot.hasFloor || fits(plot.floorShown())) &&
               (!keepsBareFloor(plot) || fits(plot.floor));
    for (const InstrumentPtr &item : plot.items)
        all = all && fits(item->p);
    const std::size_t pages = plot.listSubcolumns ? std::size_t(pagesSaved(plot)) : 0;
    for (std::size_t i = 0; i < pages && i < plot.listPages.size(); ++i)
        all = all && fits(plot.listPages[i]);
    return all ? BeyondLimit::None : BeyondLimit::Pictures;
}

std::int32_t versionNumber(const QString &version) {
    QStringList parts = version.split(QLatin1Char('.'));
    while (parts.size() < 4)
        parts.append(QString());
    double total = 0;
    for (int i = 0; i < 4; ++i) {
        const QString part = parts[i].trimmed();
        int end = 0;
        if (end < part.size() && (part[end] == QLatin1Char('+') || part[end] == QLatin1Char('-')))
            ++end;
        while (end < part.size() && part[end].isDigit())
            ++end;
        bool ok = false;
        const double value = part.left(end).toDouble(&ok);
        total = std::clamp(total + (ok ? value : 0.0) * std::pow(100.0, 3 - i), -2147483648.0, 2147483647.0);
    }
    return std::int32_t(total);
}

double gridStepFromOldCode(std::int32_t code, bool metric) {
    const std::int64_t t = 80 - std::int64_t(code);
    if (metric)
        return t >= 98 ? 98 : t >= 59 ? 59 : 29;
    return t >= 54 ? 54 : t >= 36 ? 36 : 18;
}

Picture lostPicturePlaceholder() {
    // A grey square with a dark frame and a cross: plainly not the item's own picture.
    constexpr int side = 36;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(214, 214, 214));
    const QRgb ink = qRgb(90, 90, 90);
    for (int i = 0; i < side; ++i) {
        image.setPixel(i, 0, ink);
        image.setPixel(i, side - 1, ink);
        image.setPixel(0, i, ink);
        image.setPixel(side - 1, i, ink);
        image.setPixel(i, i, ink);
        image.setPixel(side - 1 - i, i, ink);
    }
    return Picture(image, 0);
}

} // namespace Doc

// The colour codes that stored colours may use instead of three numbers; any other text is black.
QColor Doc::colourFromCode(const QString &code) {
    static const std::pair<const char *, QColor> codes[] = {
        {"&c000000", QColor(0, 0, 0)},
        {"&cFF0000", QColor(255, 0, 0)},
        {"&c00FF00", QColor(0, 255, 0)},
        {"&c0000FF", QColor(0, 0, 255)},
    };
    for (const auto &[text, c] : codes)
        if (code.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return c;
    return QColor(0, 0, 0);
}
