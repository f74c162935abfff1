/*
 * Decides from the command line alone whether a request can be answered on the terminal, and
 * answers it there. answerOnTerminal decodes the arguments, has ownArguments take out what belongs
 * to the toolkit, and gives the remainder to Qt's parser. The result is an exit code once
 * something has been printed, or no value when there is nothing to answer.
 */
#include "program/CommandLine.h"

#include "platform/FileNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace CommandLine {

namespace {
// The options the toolkit and its X11 and Wayland plugins take for themselves; the first group
// takes a value after it (or after "=").
const char *const kToolkitWithValue[] = {"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "geometry",
                                         "qwindowtitle",
                                         "title",
                                         "qwindowicon",
                                         "icon",
                                         "style",
                                         "stylesheet",
                                         "session",
                                         "display",
                                         "name",
                                         "qmljsdebugger",
                                         "visual",
                                         "ncols",
                                         "cmap",
                                         "fn",
                                         "font",
                                         "bg",
                                         "background",
                                         "fg",
                                         "foreground",
                                         "btn",
                                         "button",
                                         "qwindowscreen"};
// These match only without a value: "-sync" is taken out, while "-sync=1" counts as no toolkit
// option and stays for the parser.
const char *const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// How many arguments a toolkit option at `arg` takes up (itself and its value), else 0.
int toolkitOption(const QString &arg, bool valueFollows) {
    if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-") || arg == QLatin1String("--"))
        return 0;
    // One dash or two make no difference. "--platform=xcb" is cut at the "=" to "platform" and
    // takes up one argument; "-platform xcb" takes up two.
    QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    const bool valueInline = eq >= 0;
    if (valueInline)
        name.truncate(eq);
    for (const char *known : kToolkitWithValue)
        if (name == QLatin1String(known))
            return valueInline || !valueFollows ? 1 : 2;
    for (const char *known : kToolkitFlags)
        if (name == QLatin1String(known) && !valueInline)
            return 1;
    return 0;
}

// True for directories too, since only the success of stat counts; a symbolic link whose target is
// gone gives false.
bool existsOnDisk(const QString &path) {
    struct stat st {};
    return ::stat(FileNames::encode(path).constData(), &st) == 0;
}
} // namespace

// Keeps the program's name first and the remaining arguments in their order. The file test is
// passed in, so the filtering itself never touches the disk.
QStringList ownArguments(const QStringList &arguments, const std::function<bool(const QString &)> &exists) {
    QStringList own;
    if (arguments.isEmpty())
        return own;
    own << arguments.front();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // The "--" is kept along with what follows, so that the parser still reads the rest as
        // file names, even those that start with a dash.
        if (arg == QLatin1String("--")) {
            own << arguments.mid(i);
            break;
        }
        if (const int taken = toolkitOption(arg, i + 1 < arguments.size())) {
            // The loop adds one itself: with "-style fusion" at 1 and 2, i becomes 2 here and 3 on
            // the next round.
            i += taken - 1;
            continue;
        }
        // An existing file whose name starts with a dash is left out, because the parser would
        // read that name as options.
        if (arg.startsWith(QLatin1Char('-')) && exists(arg))
            continue;
        own << arg;
    }
    return own;
}

std::optional<int> answerOnTerminal(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FileNames::decode(QByteArray(argv[i]));
    const QStringList own = ownArguments(arguments, existsOnDisk);
    // The first entry is the program's name, so fewer than two means nothing is left to look at.
    // It also keeps the begin() + 1 below within the list.
    if (own.size() < 2)
        return std::nullopt;
    // Plain file names (and none at all) start the program without a look at the rest.
    const bool asks = std::any_of(own.begin() + 1, own.end(), [](const QString &a) {
        // A bare "--" passes this test too; with only file names behind it, the parser finds no
        // option set and the function ends without a value.
        return a.startsWith(QLatin1Char('-')) && a != QLatin1String("-");
    });
    if (!asks)
        return std::nullopt;

    // A core application needs no display, so help and version work without a graphical session.
    // Being local, it is gone on return, which matters because Qt allows one application object at
    // a time.
    QCoreApplication terminal(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws stage plots: the stage seen from above, the band's people and gear, text notes and an "
        "input list, printed or exported as JPEG or PDF."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Plot documents (.bnx) to open; each after the "
                                                "first opens in a copy of the program of its own."),
                                 QStringLiteral("[files...]"));
    const QString name = QStringLiteral("bandlayouter");
    const QString usage = QStringLiteral("Usage: %1 [options] [files...]\n"
                                         "Try \"%1 --help\" for the options.\n")
                              .arg(name);
    // parse() reports a bad option through its result, where process() would end the program
    // itself.
    if (!parser.parse(own)) {
        std::fprintf(stderr, "bandlayouter: %s\n%s", qPrintable(parser.errorText()), qPrintable(usage));
        return 2;
    }
    // Qt's parser offers --help-all too, for its own options as well: the same answer here.
    // Its usage line names the program as it is called, not the path it was started from.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText();
        const QString started = QStringLiteral("Usage: ") + QCoreApplication::arguments().constFirst();
        // Text that does not begin with the expected usage line is printed unchanged.
        if (text.startsWith(started))
            text.replace(0, started.size(), QStringLiteral("Usage: ") + name);
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("Bandlayouter %s\n", kVersion);
        return 0;
    }
    return std::nullopt;
}

} // namespace CommandLine
