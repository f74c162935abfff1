#pragma once
// The menu bar's table and the table of bound command names, as rows.
#include <QString>
#include <vector>

// What a row builds: a top menu, a separator, a submenu (filled from the table, or at run
// time), or a command.
enum class MenuKind { Top, Separator, Head, RuntimeHead, Leaf };

// The table's typed columns are read once, here; an unknown word in one of them throws, so a
// broken table fails loudly in the tests. The notes are prose for the reader: nothing acts
// on them.
struct MenuRow {
    QString name;
    QString caption;
    QString parent; // empty for a top menu
    MenuKind kind = MenuKind::Leaf;
    QString shortcut; // "Cmd+S" form; empty for none
    bool autoEnable = false;
    bool hidden = false;    // built but never shown
    bool checkMark = false; // carries a check mark
    QString notes;

    bool holdsMenu() const {
        return kind == MenuKind::Top || kind == MenuKind::Head || kind == MenuKind::RuntimeHead;
    }
};

// A table word to its kind; throws std::invalid_argument for any other word.
MenuKind menuKindOf(const QString &word);
// "yes" or "no"; throws std::invalid_argument for any other word.
bool yesNo(const QString &word, const char *column);

struct HandlerRow {
    QString owner;    // "App" or "StageWindow"
    QString itemName; // the name the command is bound under
};

// A name as the indexes of menu items and commands hold it: folded to one case. The same as
// QString::toCaseFolded, quicker for the plain ASCII names the tables use (thousands are
// looked up while the program starts).
QString nameKey(const QString &name);

const std::vector<MenuRow> &menuRows();
const std::vector<HandlerRow> &handlerRows();
