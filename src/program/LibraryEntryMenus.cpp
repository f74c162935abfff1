#include "program/LibraryEntryMenus.h"

#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/UserLibrary.h"
#include "menus/MenuBar.h"

#include <memory>

namespace LibraryEntryMenus {

namespace {
using LibraryMenus::Entry;

// Marks the entries made here, so that removal never takes a fixed item of the menu.
constexpr const char *kEntryName = "__library_entry";

// Whether the item is a library entry (made here), not a fixed item of the menu.
bool isEntry(const MenuItem *item) {
    return item && item->Name() == QLatin1String(kEntryName);
}

bool chooseEntry(Entry kind, MenuItem *self, const QString &name) {
    const int index = [&] {
        if (MenuItem *parent = self->Parent())
            for (int i = 0; i < parent->Count(); ++i)
                if (parent->Item(i) == self)
                    return i;
        return -1;
    }();
    return LibraryMenus::choose(kind, index, name);
}

// Where entries of each kind go: the menu table's row, and the bar's menu built from it.
struct Place {
    Entry kind;
    const char *row;
    MenuItem *(MenuBar::*menu)() const;
};
constexpr Place kPlaces[] = {
    {Entry::StageGet, MenuBar::kStageGetRow, &MenuBar::stageGetMenu},
    {Entry::StageDelete, MenuBar::kStageDeleteRow, &MenuBar::stageDeleteMenu},
    {Entry::Import, MenuBar::kImportsRow, &MenuBar::importsMenu},
    {Entry::ImportDelete, MenuBar::kImportsDeleteRow, &MenuBar::importsDeleteMenu},
    {Entry::Group, MenuBar::kGroupsRow, &MenuBar::groupsMenu},
    {Entry::GroupDelete, MenuBar::kGroupsDeleteRow, &MenuBar::groupsDeleteMenu},
};

const Place &placeOf(Entry kind) {
    for (const Place &p : kPlaces)
        if (p.kind == kind)
            return p;
    return kPlaces[0]; // every kind has its place above
}

QString rowName(Entry kind) {
    return QString::fromLatin1(placeOf(kind).row);
}

// The bar when only its top menus are built yet (the program's start, before the first paint).
MenuBar *barWithTopsOnly() {
    return MenuBar::topsOnly() ? MenuBar::existing() : nullptr;
}

MenuItem *menuFor(Entry kind) {
    return (MenuBar::instance().*placeOf(kind).menu)();
}

bool insertNow(Entry kind, const QString &name) {
    MenuItem *m = menuFor(kind);
    if (!m)
        return false;
    auto entry = std::make_unique<MenuItem>(QString::fromLatin1(kEntryName), escapeCaption(name));
    MenuItem *self = entry.get();
    entry->Action = [kind, self, name] { return chooseEntry(kind, self, name); };
    m->Insert(0, std::move(entry));
    return true;
}

bool hasMenu(Entry kind) {
    if (const MenuBar *bar = barWithTopsOnly())
        return bar->carries(rowName(kind));
    return menuFor(kind) != nullptr;
}

bool insertEntry(Entry kind, const QString &name) {
    // Filled into the menu as the bar is completed (right after the first paint, and before any
    // input or any look at the menu), in the order the entries came.
    if (MenuBar *bar = barWithTopsOnly()) {
        if (!bar->carries(rowName(kind)))
            return false;
        bar->whenComplete([kind, name] { insertNow(kind, name); });
        return true;
    }
    return insertNow(kind, name);
}

bool removeEntry(Entry kind, const QString &name) {
    MenuItem *m = menuFor(kind);
    if (!m)
        return false;
    for (int i = 0; i < m->Count(); ++i) {
        MenuItem *item = m->Item(i);
        if (isEntry(item) && LibraryNames::same(item->shownText(), name)) {
            m->Remove(i);
            return true;
        }
    }
    return false;
}

// The shown texts of the menu's items, top first: every item, or its entries alone.
QStringList texts(Entry kind, bool entriesOnly) {
    QStringList out;
    if (MenuItem *m = menuFor(kind))
        for (int i = 0; i < m->Count(); ++i)
            if (!entriesOnly || isEntry(m->Item(i)))
                out.append(m->Item(i)->shownText());
    return out;
}
} // namespace

void install() {
    // The library's menus list what the store holds as they open, however another copy of the
    // program changed it.
    menuDispatchHooks().menuOpens = [] { Library::refresh(); };
    LibraryMenus::install({menuFor, hasMenu, insertEntry, removeEntry,
                           [](Entry kind) { return texts(kind, true); },
                           [](Entry kind) { return texts(kind, false); }});
}

} // namespace LibraryEntryMenus
