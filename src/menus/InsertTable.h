#pragma once
// The catalogue's insert commands: one row per menu item that puts a catalogue item on the
// stage. One generic handler serves every row.
#include <QString>
#include <vector>

// How a row's item is placed: armed through the load-in palette, armed as a numbered
// monitor, or put on the stage at once.
enum class InsertKind { Plain, Monitor, PlaceDirect };

struct InsertRow {
    QString menu_item;                   // the menu item's name
    QString under;                       // its parent item
    QString label;                       // the item label handed on
    QString picture_file;                // the front picture file
    QString views_word;                  // empty for the one row placed directly
    InsertKind kind = InsertKind::Plain; // read from "plain", "monitor" or "place-direct"
};

// The rows; an unknown kind throws std::invalid_argument.
const std::vector<InsertRow> &insertRows();
