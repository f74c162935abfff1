#include "menus/Tsv.h"

#include <stdexcept>

namespace {
int columnIn(const QStringList &header, const QString &name) {
    const qsizetype col = header.indexOf(name);
    if (col < 0)
        throw std::runtime_error("table has no column " + name.toStdString());
    return int(col);
}
} // namespace

// The tables are read at every start, before the first paint: the text is walked once, line by
// line and field by field, without a list of lines or a list per row made on the way, or a
// field copied.
TsvReader::TsvReader(QStringView text) : text_(text) {
    QStringView line;
    while (nextLine(line)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        header_.resize(split(line, header_));
        break;
    }
}

bool TsvReader::nextLine(QStringView &line) {
    while (at_ <= text_.size()) {
        qsizetype end = text_.indexOf(QLatin1Char('\n'), at_);
        if (end < 0)
            end = text_.size();
        line = text_.mid(at_, end - at_);
        at_ = end + 1;
        if (!line.isEmpty())
            return true;
    }
    return false;
}

// Fields are short: a plain walk over the characters costs less than a search call per field.
qsizetype TsvReader::split(QStringView line, QStringList &into) {
    const QChar *const chars = line.data();
    const qsizetype n = line.size();
    qsizetype count = 0, start = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && chars[i] != u'\t')
            continue;
        QString field = QString::fromRawData(chars + start, i - start);
        if (count < into.size())
            into[count] = std::move(field);
        else
            into.append(std::move(field));
        ++count;
        start = i + 1;
    }
    return count;
}

int TsvReader::column(const QString &name) const {
    return columnIn(header_, name);
}

bool TsvReader::next() {
    QStringView line;
    if (!nextLine(line)) {
        row_.clear();
        return false;
    }
    if (split(line, row_) != header_.size())
        throw std::runtime_error("table row with the wrong number of fields: " +
                                 line.toString().toStdString());
    return true;
}

const QString &TsvReader::field(int column) const {
    if (column < 0 || column >= row_.size())
        throw std::out_of_range("table column out of range");
    return row_[column];
}

Tsv::Tsv(QStringView text) {
    TsvReader in(text);
    header_ = in.header();
    while (in.next())
        rows_.push_back(in.row());
}

int Tsv::column(const QString &name) const {
    return columnIn(header_, name);
}

const QString &Tsv::field(int row, int column) const {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("table row out of range");
    if (column < 0 || column >= header_.size())
        throw std::out_of_range("table column out of range");
    return rows_[size_t(row)][column];
}
