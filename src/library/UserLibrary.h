#pragma once
// The user library as this run knows it: the names of its custom groups, kept imports and
// saved stage floors, each list as the store's list streams hold it (entry 0 is empty: the
// lists count from 1), with the stage floors' size specs, stored lengths and pictures. The start-up
// reading of the store fills it; the library's commands keep it in step with the menus and
// the store.
#include "library/LibraryNames.h"
#include "platform/Picture.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class VirtualVolume;
class QWidget;

struct UserLibrary {
    // The library of the program running.
    static UserLibrary &current();

    // ---- Custom groups ("groupfile") ----
    bool hasGroups = false;
    QStringList groupNames{QString()};

    // ---- Kept imports ("importfile") ----
    bool hasImports = false;
    QStringList importNames{QString()};
    std::int32_t importCount = 0;

    // ---- Saved stage floors ("stagefile") ----
    bool hasFloors = false; // the store's list says it holds stage floors
    QStringList stageNames{QString()};
    QStringList stageSpecs{QString()}; // "width+depth" as the user gave the floor's size
    std::vector<std::int32_t> stageLengths{0};
    std::int32_t stageCount = 0;
    std::vector<Picture> stagePictures{Picture()}; // empty where a floor's picture could not be read

    // The names of each kind (index: LibraryNames::Kind) that this run has seen listed in the
    // store or has written there: one the store no longer lists was deleted by another copy of
    // the program; one whose write failed was never stored, and stays for the run.
    std::array<QStringList, 3> stored;
    // What reads the entries the store lists and this run does not into the library and its
    // menus (the program installs it as it starts).
    std::function<void(VirtualVolume &)> readStore;
};

namespace Library {
// The program's reading of the store's library, installed as it starts: `read` adds what the
// store lists and this run does not to the library and its menus.
void readStoreWith(std::function<void(VirtualVolume &)> read);
// Notes which of this run's entries `store` lists (the start-up's reading).
void noteStored(const VirtualVolume &store);
// The entries the store lists now and this run does not join the library and its menus, when
// the store can be read (one that another program held at start-up is read once it is free).
// Every library read and write calls it first, so that a name another copy of the program took
// is known before one is chosen.
void catchUp();
// What the library's menus show as they open: catchUp, and the entries another copy of the
// program deleted leave the library and the menus (the store has none of them to remove).
void refresh();
// Whether the entry of `kind` that the user chose is still in the library: one another copy of
// the program deleted leaves the menus, and the user is told over `parent`.
bool stillThere(LibraryNames::Kind kind, const QString &name, QWidget *parent);
// Whether the store holds an entry or a stream called `name`, case ignored (used inside the
// transaction that would write it: a name taken there is never overwritten).
bool takenIn(const VirtualVolume &store, const QString &name);
// Notes that the entry of `kind` named `name` was written to the store.
void noteWritten(LibraryNames::Kind kind, const QString &name);
// The groups of the store's "groupfile" into the library and the Groups menus (start-up).
void readGroups(VirtualVolume &store);
// Imports > Delete and Groups > Delete, confirmed: `name` of kind "import" or "custom" leaves
// the menus, the library and the store.
void deleteEntry(const QString &name, const QString &kind);
// Stage > Delete, confirmed: the floor `name` leaves the Stage menus, the library and the store.
void removeStage(const QString &name);
} // namespace Library
