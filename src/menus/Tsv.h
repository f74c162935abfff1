#pragma once
// Reading our tab-separated tables: fields are literal (blanks, quotes and "&" kept),
// leading "#" lines are comments, the first other line names the columns.
#include <QString>
#include <QStringList>
#include <vector>

class Tsv {
public:
    explicit Tsv(const QString &text);

    int rowCount() const { return int(rows_.size()); }
    // The field of a row under a column name; throws when the column is missing.
    const QString &field(int row, const QString &column) const;

private:
    QStringList header_;
    std::vector<QStringList> rows_;
};
