#include "menus/Tsv.h"

#include <stdexcept>

// The tables are read at every start, before the first paint: the text is walked once, line by
// line and field by field, without a list of lines made on the way or a field copied.
Tsv::Tsv(QStringView text) {
    const QStringView all = text;
    bool haveHeader = false;
    qsizetype start = 0;
    while (start <= all.size()) {
        qsizetype end = all.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = all.size();
        const QStringView line = all.mid(start, end - start);
        start = end + 1;
        if (line.isEmpty() || (!haveHeader && line.startsWith(QLatin1Char('#'))))
            continue;
        QStringList fields;
        fields.reserve(haveHeader ? header_.size() : 16);
        for (const QStringView field : line.tokenize(QLatin1Char('\t')))
            fields.append(QString::fromRawData(field.data(), field.size()));
        if (!haveHeader) {
            header_ = std::move(fields);
            haveHeader = true;
            continue;
        }
        if (fields.size() != header_.size())
            throw std::runtime_error("table row with the wrong number of fields: " + line.toString().toStdString());
        rows_.push_back(std::move(fields));
    }
}

int Tsv::column(const QString &name) const {
    const qsizetype col = header_.indexOf(name);
    if (col < 0)
        throw std::runtime_error("table has no column " + name.toStdString());
    return int(col);
}

const QString &Tsv::field(int row, int column) const {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("table row out of range");
    if (column < 0 || column >= header_.size())
        throw std::out_of_range("table column out of range");
    return rows_[size_t(row)][column];
}
