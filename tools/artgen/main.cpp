// artgen: draws the program's pictures and sound into its Resources folder.
//   artgen --table resources/catalogue.tsv --out build/Resources [--sheets build] [--threads N]
//          [--blind build/blind [--blind-count 120] [--blind-seed N]]
//   artgen --table resources/catalogue.tsv --reading reading/s1 [--reading-count 60] [--reading-seed N]
// With --blind and no --out it writes only the blind sheets and their key; --reading writes only
// the reading pages (one picture a page) and their key beside the folder.
//   artgen --table resources/catalogue.tsv --icons build/icons --icon-name org.bandlayouter.Bandlayouter
#include "core_appicon.h"
#include "core_blind.h"
#include "core_generate.h"
#include "core_reading.h"
#include "core_table.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <thread>

// The order of the branches decides what gets written: icons return first, then reading pages, and
// only then come blind sheets and pictures, so --icons given together with --out writes no
// pictures. The exit code is 2 for a bad command line, 1 when reading the table or a writer
// reports an error, and 0 otherwise. Errors go to stderr one per line, summaries to stdout.
int main(int argc, char **argv) {
    // Runs in builds without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the variable has to be
    // set before it. A value already in the environment is left alone.
    QGuiApplication app(argc, argv);
    // Started before the table is read, so the time printed at the end also takes in parsing, the
    // table and any blind sheets, not the drawing alone.
    QElapsedTimer timer;
    timer.start();

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption tableOption(QStringLiteral("table"), QStringLiteral("The picture table."),
                                         QStringLiteral("file"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("The Resources folder to write."), QStringLiteral("folder"));
    const QCommandLineOption sheetOption(
        QStringLiteral("sheets"), QStringLiteral("Folder for the contact sheets."), QStringLiteral("folder"));
    const QCommandLineOption threadOption(QStringLiteral("threads"), QStringLiteral("Worker threads."),
                                          QStringLiteral("n"));
    const QCommandLineOption blindOption(
        QStringLiteral("blind"),
        QStringLiteral("Folder for blind-test sheets (numbered, no captions) and their key."),
        QStringLiteral("folder"));
    // The default is text and goes through the same number check as a typed value, so leaving the
    // option out passes with 120.
    const QCommandLineOption blindCountOption(QStringLiteral("blind-count"),
                                              QStringLiteral("Pictures on the blind sheets (default 120)."),
                                              QStringLiteral("n"), QStringLiteral("120"));
    const QCommandLineOption blindSeedOption(QStringLiteral("blind-seed"),
                                             QStringLiteral("Seed of the blind sample (default 1)."),
                                             QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption readingOption(
        QStringLiteral("reading"),
        QStringLiteral(
            "Write only reading pages (one picture a page, numbered) here, and their key beside it."),
        QStringLiteral("folder"));
    const QCommandLineOption readingCountOption(QStringLiteral("reading-count"),
                                                QStringLiteral("Pages to write (default 60)."),
                                                QStringLiteral("n"), QStringLiteral("60"));
    const QCommandLineOption readingSeedOption(QStringLiteral("reading-seed"),
                                               QStringLiteral("Seed of the reading sample (default 1)."),
                                               QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption iconOption(
        QStringLiteral("icons"),
        QStringLiteral("Write only the program's icon, into this folder's hicolor theme."),
        QStringLiteral("folder"));
    const QCommandLineOption iconNameOption(QStringLiteral("icon-name"),
                                            QStringLiteral("The icon's file name."), QStringLiteral("name"),
                                            QStringLiteral("bandlayouter"));
    parser.addOptions({tableOption, outOption, sheetOption, threadOption, blindOption, blindCountOption,
                       blindSeedOption, readingOption, readingCountOption, readingSeedOption, iconOption,
                       iconNameOption});
    // process() ends the program itself on --help, an unknown option or a missing value, so the
    // code below only sees command lines that parsed.
    parser.process(app);
    // --table is needed in every mode, along with at least one of the four outputs; --table with
    // only --sheets or --threads ends here with 2.
    if (!parser.isSet(tableOption) || (!parser.isSet(outOption) && !parser.isSet(blindOption) &&
                                       !parser.isSet(iconOption) && !parser.isSet(readingOption))) {
        std::fprintf(stderr, "artgen: --table and --out (or --blind, --reading or --icons) are required\n");
        return 2;
    }
    // Both flags are used again for the reading options, so each pair has to be tested before the
    // next conversions overwrite it. Text that is no number converts to 0 with the flag false,
    // while a typed 0 converts well and is caught by the range test.
    bool countOk = false, seedOk = false;
    const int blindCount = parser.value(blindCountOption).toInt(&countOk);
    const quint32 blindSeed = parser.value(blindSeedOption).toUInt(&seedOk);
    // Tested whether or not --blind is given, so a bad --blind-count also stops an --icons run. A
    // seed of 0 is accepted; only the count has a lower limit.
    if (!countOk || blindCount < 1 || !seedOk) {
        std::fprintf(stderr,
                     "artgen: --blind-count needs a positive number and --blind-seed a whole number\n");
        return 2;
    }
    const int readingCount = parser.value(readingCountOption).toInt(&countOk);
    const quint32 readingSeed = parser.value(readingSeedOption).toUInt(&seedOk);
    if (!countOk || readingCount < 1 || !seedOk) {
        std::fprintf(stderr,
                     "artgen: --reading-count needs a positive number and --reading-seed a whole number\n");
        return 2;
    }

    const art::TableResult table = art::readTable(parser.value(tableOption));
    // The error text is the sign of failure, so the items are not used unless it is empty.
    if (!table.error.isEmpty()) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(table.error));
        return 1;
    }
    if (parser.isSet(iconOption)) {
        const QStringList errors =
            art::writeAppIcons(table.items, parser.value(iconOption), parser.value(iconNameOption));
        for (const QString &error : errors)
            std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        return errors.isEmpty() ? 0 : 1;
    }

    if (parser.isSet(readingOption)) {
        const art::ReadingReport reading =
            art::writeReadingPages(table.items, parser.value(readingOption), readingCount, readingSeed);
        for (const QString &error : reading.errors)
            std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        // Printed even when errors were reported, so a script should go by the exit code and not
        // by this line.
        std::printf("artgen: %d reading pages (seed %u) in %s, their key in %s\n", reading.pages, readingSeed,
                    qPrintable(parser.value(readingOption)), qPrintable(reading.keyFile));
        return reading.errors.isEmpty() ? 0 : 1;
    }

    // hardware_concurrency() may return 0 when the count is unknown, and toInt() gives 0 for text
    // that is no number; the bounds below turn both into 1 thread. A request for 200 becomes 64.
    int threads = parser.isSet(threadOption) ? parser.value(threadOption).toInt()
                                             : int(std::thread::hardware_concurrency());
    threads = qBound(1, threads, 64);

    // Carries the blind result past the picture run: if the sheets fail and the pictures succeed,
    // the program still ends with 1.
    int status = 0;
    if (parser.isSet(blindOption)) {
        const art::BlindReport blind =
            art::writeBlindTest(table.items, parser.value(blindOption), blindCount, blindSeed);
        for (const QString &error : blind.errors)
            std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
        std::printf("artgen: blind sheets of %d pictures (seed %u) and their key in %s\n", blind.pictures,
                    blindSeed, qPrintable(parser.value(blindOption)));
        status = blind.errors.isEmpty() ? 0 : 1;
        // With --out as well, the run goes on and draws the pictures even if the blind sheets had
        // errors.
        if (!parser.isSet(outOption))
            return status;
    }

    // value() gives an empty string when --sheets was not set, and that is passed on as it stands.
    const art::GenerateReport report =
        art::generate(table.items, parser.value(outOption), parser.value(sheetOption), threads);
    for (const QString &error : report.errors)
        std::fprintf(stderr, "artgen: %s\n", qPrintable(error));
    // Fallback categories are only a notice and leave the exit code alone.
    if (!report.fallbackCategories.isEmpty())
        std::printf("artgen: drawn as plain boxes (no drawer yet): %s\n",
                    qPrintable(report.fallbackCategories.join(QStringLiteral(", "))));
    std::printf("artgen: wrote %d pictures and tuning_up.wav in %.1f s (%d threads)\n", report.written,
                double(timer.elapsed()) / 1000.0, threads);
    return report.errors.isEmpty() ? status : 1;
}
