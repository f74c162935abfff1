#include "menus/Tsv.h"

#include <stdexcept>

Tsv::Tsv(const QString &text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool haveHeader = false;
    for (const QString &line : lines) {
        if (!haveHeader) {
            if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
                continue;
            header_ = line.split(QLatin1Char('\t'));
            haveHeader = true;
            continue;
        }
        if (line.isEmpty())
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != header_.size())
            throw std::runtime_error("table row with the wrong number of fields: " + line.toStdString());
        rows_.push_back(std::move(fields));
    }
}

const QString &Tsv::field(int row, const QString &column) const {
    const qsizetype col = header_.indexOf(column);
    if (col < 0)
        throw std::runtime_error("table has no column " + column.toStdString());
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("table row out of range");
    return rows_[size_t(row)][col];
}
