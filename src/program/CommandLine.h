#pragma once
// What the command line asks before any window: --help and --version are answered on the
// terminal, an option the program does not know is named with a short usage. Nothing here
// needs a display, so a terminal without one gets its answer too.
#include <QStringList>
#include <functional>
#include <optional>

namespace CommandLine {

// The program's version, as --version and the About box give it.
inline constexpr const char *kVersion = "2.9.8.2";

// The arguments (the program's name first) less the toolkit's own options and their values,
// which the application object takes for itself, and less those that name a file or folder on
// disk (`exists`): a plot may be called "-x.bnx".
QStringList ownArguments(const QStringList &arguments, const std::function<bool(const QString &)> &exists);

// The exit status when the command line is answered on the terminal (help, version, or an
// unknown option), else nothing: the program starts and opens the files it names.
std::optional<int> answerOnTerminal(int argc, char **argv);

} // namespace CommandLine
