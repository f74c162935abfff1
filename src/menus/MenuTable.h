#pragma once
// The menu bar's table and the table of bound command names, as rows.
#include <QString>
#include <vector>

struct MenuRow {
    QString name;
    QString caption;
    QString parent;   // empty for a top menu
    QString kind;     // top, separator, head, runtime-head, leaf
    QString shortcut; // "Cmd+S" form; empty for none
    bool autoEnable = false;
    QString notes;

    bool hasNote(const QString &note) const;
};

struct HandlerRow {
    QString owner;    // "App" or "StageWindow"
    QString itemName; // the name the command is bound under
};

const std::vector<MenuRow> &menuRows();
const std::vector<HandlerRow> &handlerRows();
