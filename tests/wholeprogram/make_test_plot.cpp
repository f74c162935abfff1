// Writes an empty plot document at each path given, as the program saves a new plot.
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const StreamList streams = Doc::writeStreams(Doc::PlotModel{});
    for (int i = 1; i < argc; ++i) {
        try {
            Doc::saveAsNew(QString::fromLocal8Bit(argv[i]), streams);
        } catch (const Doc::DocumentError &e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
            return 1;
        }
    }
    return 0;
}
