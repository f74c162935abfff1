// Fuzzes the document parser. An input is a run of streams, each one byte choosing the
// stream's name, a big-endian 16-bit length and that many bytes (cut short at the input's
// end). Seeds: fuzz/corpus/document.
#include "document/model/read_streams.h"
#include "document/model/write_streams.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <map>

namespace {
const char *const kNames[] = {"theversion", "belated",  "thedata",   "is_note",  "rotator",
                              "thelock",    "thedata1", "thedata2",  "gridfile", "show",
                              "th_list",    "thestage", "listheight"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static int argc = 1;
    static char name[] = "document_fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;

    std::map<QString, QByteArray> streams;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const QString key = QString::fromLatin1(kNames[data[at] % 13]);
        const std::size_t n =
            std::min<std::size_t>((std::size_t(data[at + 1]) << 8) | data[at + 2], size - at - 3);
        streams[key] = QByteArray(reinterpret_cast<const char *>(data + at + 3), qsizetype(n));
        at += 3 + n;
    }
    const Doc::ReadResult read = Doc::readStreams([&](const QString &key) -> std::optional<QByteArray> {
        auto it = streams.find(key);
        if (it == streams.end())
            return std::nullopt;
        return it->second;
    });
    // Whatever was read must write back without trouble.
    (void)Doc::writeStreams(read.plot, read.plot.nameOnStage, 0);
    return 0;
}
