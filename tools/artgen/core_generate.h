#pragma once
// Draws every picture of the table into the Resources folder (on several threads),
// writes the sound, and writes the contact sheets.
#include "Art.h"

#include <QStringList>
#include <vector>

namespace art {

struct GenerateReport {
    int written = 0;
    QStringList fallbackCategories; // categories drawn as plain labelled boxes
    QStringList errors;
};

// Pictures the program needs that the table does not list (the drawing cursors).
std::vector<Item> extraItems();

GenerateReport generate(const std::vector<Item> &items, const QString &outDir, const QString &sheetDir,
                        int threads);

} // namespace art
