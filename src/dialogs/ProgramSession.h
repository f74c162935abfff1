#pragma once
// What the Import and Import Stage commands need of the program that runs them: the open
// document's file, where their file dialogs start, and the pictures imported this run with the
// names they were armed under, kept in step (resizing and Default Size rebuild an import from
// its picture). The program installs it when it makes its application object; while there is
// none the import commands do nothing.
#include "platform/Picture.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace ProgramSession {

struct Session {
    const std::optional<QString> &documentFile; // absent while the plot has no file
    std::vector<Picture> &imports;
    QStringList &importNames;
};

using Source = std::function<std::optional<Session>()>;
void install(Source source);

// The running program's session, or nothing while it has no application object.
std::optional<Session> current();
// The open document's file, or an empty name (no document, or no program).
QString documentFile();

} // namespace ProgramSession
