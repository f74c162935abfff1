#pragma once
// Reading our tab-separated tables: fields are literal (blanks, quotes and "&" kept),
// leading "#" lines are comments, the first other line names the columns.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class Tsv {
public:
    // `text` lasts as long as the program (a table compiled into it): the fields are read in
    // place, each a string that shares the table's characters until it is changed.
    explicit Tsv(QStringView text);

    int rowCount() const { return int(rows_.size()); }
    // A column's place by its name (throws when the column is missing), and the field of a
    // row there.
    int column(const QString &name) const;
    const QString &field(int row, int column) const;

private:
    QStringList header_;
    std::vector<QStringList> rows_;
};
