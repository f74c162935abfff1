#pragma once
// The user library as this run knows it: the names of its custom groups, kept imports and
// saved stage floors, each list as the store's list streams hold it (entry 0 is empty: the
// lists count from 1), with the stage floors' size specs and stored lengths. The start-up
// reading of the store fills it; the library's commands keep it in step with the menus and
// the store.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class VirtualVolume;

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

    // ---- Saved stage floors ("stagefile"); their pictures are G.stage_pics ----
    QStringList stageNames{QString()};
    QStringList stageSpecs{QString()}; // "width+depth" as the user gave the floor's size
    std::vector<std::int32_t> stageLengths{0};
    std::int32_t stageCount = 0;

    // Set while the store this run started on could not be read (another program held it):
    // what reads the store's library into this one.
    std::function<void(VirtualVolume &)> unreadStore;
};

namespace Library {
// The store could not be read at start-up: `read` reads its library in at the first library
// read or write that finds it readable (catchUp), so that the menus then list what is stored.
void readWhenReadable(std::function<void(VirtualVolume &)> read);
// Reads the store's library in, when the start could not and the store is readable now.
// Every library read and write calls it first.
void catchUp();
// The groups of the store's "groupfile" into the library and the Groups menus (start-up).
void readGroups(VirtualVolume &store);
// Imports > Delete and Groups > Delete, confirmed: `name` of kind "import" or "custom" leaves
// the menus, the library and the store.
void deleteEntry(const QString &name, const QString &kind);
// Stage > Delete, confirmed: the floor `name` leaves the Stage menus, the library and the store.
void removeStage(const QString &name);
} // namespace Library
