// Prints one stream of the preferences store as hexadecimal, or "none" when the store or the
// stream is missing: what a whole-program check compares before and after a step.
#include "app/PrefsStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const auto bytes = PrefsStore::read(QString::fromLocal8Bit(argv[1]));
    std::puts(bytes ? bytes->toHex().constData() : "none");
    return 0;
}
