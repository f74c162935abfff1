#pragma once
// The catalogue's insert commands: every row of the insert table runs through one handler.
// A plain row arms its item, a monitor row first sets the palette up for monitor-mix
// badges, and the one place-direct row puts its item straight onto the stage.
class Document;
struct InsertRow;

// Installs the insert handler and the palette's hooks into the stage's placing click.
// Installed once per process, at start-up, before the stage window binds its commands; a
// later call does nothing.
void installInsertCommands(Document &document);

// Runs one insert row (what choosing its menu item does).
bool runInsert(const InsertRow &row);
