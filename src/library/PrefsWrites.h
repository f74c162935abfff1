#pragma once
// Settings written into the preferences store.
#include <QByteArray>
#include <QColor>

namespace PrefsWrites {
// The licence agreement: "concur" holds one Boolean. False when it could not be stored.
bool writeConcur(bool agreed);

// The four streams of the Preferences window's Save, in one transaction: "metrics" (Boolean),
// "sts" (Boolean), "inputs" (three Booleans) and "color" (Int32 red, green, blue). The user
// chose them, so a damaged store is set aside for them. False when nothing could be stored.
bool writeSettings(bool metric, bool scaleToStage, bool eightLines, bool useSubcolumns, bool listOff,
                   const QColor &selectColor);
// "sts" alone (the stage-import dialog's OK). A damaged store is left alone.
bool writeSts(bool scaleToStage);

// The bytes of the "color" stream.
QByteArray colorBytes(const QColor &c);
} // namespace PrefsWrites
