#pragma once
// Reads the picture table (tab-separated, first line the column names, optional
// "#" comment lines before it) into the items the generator draws.
#include "Art.h"

#include <QString>
#include <vector>

namespace art {

struct TableResult {
    std::vector<Item> items;
    QString error; // empty when the table was read
};

TableResult readTable(const QString &path);
TableResult parseTable(const QByteArray &bytes);

} // namespace art
