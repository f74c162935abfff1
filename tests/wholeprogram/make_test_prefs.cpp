// Writes a preferences store in which the licence has been accepted, so that a
// whole-program run goes straight to the stage window.
#include "library/PrefsWrites.h"

#include <QCoreApplication>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    return PrefsWrites::writeConcur(true) ? 0 : 1;
}
