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
    // A column's place by its name (throws when the column is missing), and the field of a
    // row there.
    int column(const QString &name) const;
    const QString &field(int row, int column) const;

private:
    QStringList header_;
    std::vector<QStringList> rows_;
};
