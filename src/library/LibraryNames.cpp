#include "library/LibraryNames.h"

#include "library/LibraryMenus.h"
#include "library/UserLibrary.h"

#include <QStringList>

namespace LibraryNames {

namespace {
// Every stream the program keeps its own settings and lists in: a library entry of one of these
// names would be written over the setting, and lost when the setting is saved again.
const char *const kReserved[] = {"recents", "recentlimit", "metrics", "concur", "stagefile",  "sts",
                                 "inputs",  "name_pos",    "show",    "color",  "importfile", "groupfile"};

bool listed(const QStringList &namesWithPlaceholder, const QString &name) {
    return indexOf(namesWithPlaceholder, name) > 0;
}

// Imports are chosen by their caption in the Imports menu, where the separator ("-") and the
// Delete submenu stand beside them: an import may not look like either.
bool inImportsMenu(const QString &name) {
    for (const QString &text : LibraryMenus::itemTexts(LibraryMenus::Entry::Import))
        if (same(text, name))
            return true;
    return false;
}
} // namespace

bool same(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int indexOf(const QStringList &namesWithPlaceholder, const QString &name) {
    for (qsizetype i = 1; i < namesWithPlaceholder.size(); ++i)
        if (same(namesWithPlaceholder[i], name))
            return int(i);
    return -1;
}

bool labels(const QString &label, const QString &name) {
    if (same(label, name))
        return true;
    if (label.size() < name.size() + 2 || !same(label.left(name.size()), name) ||
        label.at(name.size()) != u'.')
        return false;
    for (qsizetype i = name.size() + 1; i < label.size(); ++i)
        if (label.at(i) < u'0' || label.at(i) > u'9')
            return false;
    return true;
}

bool isReserved(const QString &name) {
    for (const char *fixed : kReserved)
        if (same(name, QLatin1String(fixed)))
            return true;
    return false;
}

QString inImportsRefusal() {
    return QStringLiteral("That name is already in the 'Imports' menu. Please use a different name.");
}

QString refusal(const QString &name, Kind kind) {
    if (name.isEmpty())
        return QStringLiteral("Please enter a name.");
    if (name.toUtf8().size() > 255)
        return QStringLiteral("That name is too long. Please use a shorter name.");
    // What the store lists now counts: a name another copy of the program took since this one
    // read the store is refused here, with its kind's message, before anything is written.
    Library::catchUp();
    const UserLibrary &library = UserLibrary::current();
    if (kind == Kind::Stage && listed(library.stageNames, name))
        return QStringLiteral("That name is already used for a saved stage. Please enter a different name.");
    if (kind == Kind::Import && (listed(library.importNames, name) || inImportsMenu(name)))
        return inImportsRefusal();
    if (kind == Kind::Group && listed(library.groupNames, name))
        return QStringLiteral("That name is already being used for a group. Please enter a different name");
    const bool taken = isReserved(name) || (kind != Kind::Stage && listed(library.stageNames, name)) ||
                       (kind != Kind::Import && listed(library.importNames, name)) ||
                       (kind != Kind::Group && listed(library.groupNames, name));
    return taken ? takenRefusal() : QString();
}

QString refusalOnceTaken(const QString &name, Kind kind) {
    const QString now = refusal(name, kind);
    return now.isEmpty() ? takenRefusal() : now;
}

QString takenRefusal() {
    return QStringLiteral("That name is already used by your library or your settings. "
                          "Please use a different name.");
}

} // namespace LibraryNames
