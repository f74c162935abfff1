#pragma once
#include <QColor>
// The bytes of a plot document's streams → the plot they hold, before any window is touched.
// Every count and length is bounded by the bytes that remain; a stream that ends early
// keeps what was read and leaves defaults for the rest, and the stream is named in
// `damaged` so that the caller can tell the user once. Nothing here shows a dialog.
#include "plot/Plot.h"
#include "plot/StageItem.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace Doc {

// The version this build writes into `theversion`.
inline const char *const kVersion = "2.9.8.2";

// The grid list's pages a document holds at most, and the cells of each.
constexpr int kMaxGridPages = 10;
constexpr int kCellsPerPage = 24;

// The bytes of the named stream, or nothing when the document has no such stream.
using StreamLookup = std::function<std::optional<QByteArray>(const QString &name)>;

// What the document held besides the plot's values: which streams and which conditional
// fields were there. A value whose stream or field was absent keeps what the plot had.
struct ReadFlags {
    bool theversion = false;
    bool converted = false; // the flag behind the version text was there
    bool thedata = false;
    bool plotHead = false; // thedata held its head: window size, flags, item count, list and name
    bool legs = false;     // the legs picture and count followed the drawing flag
    bool belated = false;
    bool is_note = false; // the note records were read (the plot has items)
    bool stairs = false;  // the stair flags and dont_scale followed the notes
    bool rotator = false;
    bool thelock = false;
    bool thedata1 = false;
    bool thedata2 = false;
    bool curtainPlace = false; // thedata2 held the curtain's width, its ends and its depth
    bool wingHeight = false;   // ... then the wings' height
    bool wingEdges = false;    // ... then where the wings are drawn (no legs)
    bool th_list = false;
    bool listheight = false;
    bool pages = false; // the grid pages were read (sub-columns, list on)
    bool thestage = false;
    bool stagePicture = false; // the floor picture decoded
    bool bareFloor = false;    // the floor without its dressing, kept beside a dressed one, decoded
    bool gridfile = false;
    bool printgrid = false;
    bool show = false;
    bool showas = false;
    bool showno = false;
};

struct ReadResult {
    // The plot as the document holds it: its canvas size as stored (the window's may be
    // smaller), its name as stored in nameOnStage, its floor as the stage showed it (floorShown(),
    // with the curtain drawn on while the curtain was down, and then in `floor` the bare floor
    // kept beside it, when the file has one), its curtain's handles and depth as
    // stored; no curtain or wing pictures, which the stage makes to the sizes below.
    Plot plot;
    ReadFlags has;
    QString version;                // as stored in `theversion`
    std::int32_t curtainWidth = 0;  // the curtain's width as stored
    std::int32_t wingHeight = 0;    // the wings' height as stored
    std::int32_t versionNumber = 0; // 0 when the document has no version
    QStringList damaged;            // streams that ended early or held impossible values
    // By grid page read (its size is the pages read): its picture decoded (the others keep the
    // stage's picture).
    std::vector<bool> pagePictureRead;
    // By item: its stored picture did not decode (the item shows a placeholder).
    std::vector<bool> itemPictureLost;
    // The pictures would decode beyond PictureBlob::kPlotPixelBudget: the read stopped there
    // and nothing else in this result is the document's.
    bool overBudget = false;
    // The input list is longer than kMaxListBytes: the read stopped there, as for overBudget.
    bool listTooLong = false;
};

// The longest input list a plot holds, in bytes of its stored text: hundreds of times any
// real list, and what the stage's list band and the list window still lay out in moments.
constexpr std::int32_t kMaxListBytes = 16 * 1024 * 1024;
// The limit as the messages that name it say it: "16 MB".
QString listLimitInWords();

// Which of the reader's limits a plot is beyond, if any. A save asks before it writes, with the
// same counting the reader does, so a plot this program writes always opens again.
enum class BeyondLimit { None, Pictures, List };
BeyondLimit beyondLimits(const Plot &plot);

struct ReadOptions {
    bool metric = false; // the unit in use, for the grid codes of old documents
    // Called after each distinct picture is decoded (the slow part of a read): a long read can
    // show that it is getting on.
    std::function<void()> pictureDecoded;
};

// Parses every stream in the order the reader needs them. Never throws for bad bytes.
ReadResult readStreams(const StreamLookup &lookup, const ReadOptions &options = {});

// "2.9.8.2" → 2090802.
std::int32_t versionNumber(const QString &version);
// The colour for a stored colour code ("&cFF0000" and the like, case ignored); black otherwise.
QColor colourFromCode(const QString &code);

// The grid step that an old document's grid code stands for.
double gridStepFromOldCode(std::int32_t code, bool metric);

// The picture that stands for an item whose stored picture does not decode.
Picture lostPicturePlaceholder();

} // namespace Doc
