// Writes an empty plot document at each path given, as the program saves a new plot.
// "--size WxH" before the paths gives the plots a stage window of that size.
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Plot plot;
    int first = 1;
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--size")) {
        const QStringList wh = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        bool okW = false, okH = false;
        if (wh.size() == 2)
            plot.canvasSize = QSize(wh[0].toInt(&okW), wh[1].toInt(&okH));
        if (!okW || !okH) {
            std::fprintf(stderr, "--size takes WIDTHxHEIGHT\n");
            return 2;
        }
        first = 3;
    }
    const StreamList streams = Doc::writeStreams(plot, QString(), 0);
    for (int i = first; i < argc; ++i) {
        try {
            Doc::saveAsNew(QString::fromLocal8Bit(argv[i]), streams);
        } catch (const Doc::DocumentError &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
            return 1;
        }
    }
    return 0;
}
