#pragma once
// The picture catalogue as data: one row per picture file of the Resources folder, and
// the rows that the two start-up threads store into the view dictionary. The rows are
// compiled in from resources/catalogue.tsv and resources/views.tsv.
#include <QString>
#include <cstdint>
#include <span>

// Transparent pictures are drawn with pure white see-through; opaque ones as they are.
enum class PictureKind : std::uint8_t { Transparent, Opaque };

// What a picture is for: an item view, a palette marker, or a picture that a window draws.
enum class PictureRole : std::uint8_t { Item, Marker, Interface, InterfaceAndItem };

struct CatalogueRow {
    const char *file;     // exact file name in the Resources folder
    const char *accessor; // "pic_" + the name without ".png", other characters as "_"
    PictureKind kind;
    PictureRole role;
};

// Thread A stores the front, side and angled views; thread B the back views.
enum class ViewThread : std::uint8_t { A, B };

struct ViewRow {
    const char *key;  // the dictionary key, exact case
    const char *file; // the picture file, exact
};

std::span<const CatalogueRow> catalogueRows();
std::span<const ViewRow> viewRows(ViewThread thread);

namespace CatalogueTable {
// The accessor name that the naming rule gives a file name.
QString accessorName(const QString &fileName);
// Row index by exact file name or by accessor name; -1 when there is none.
int indexOfFile(const QString &fileName);
int indexOfAccessor(const QString &accessor);
// The views row whose key equals the key without regard to case, or nullptr.
const ViewRow *findView(const QString &key);
} // namespace CatalogueTable
