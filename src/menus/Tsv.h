#pragma once
// Reading our tab-separated tables: fields are literal (blanks, quotes and "&" kept),
// leading "#" lines are comments, the first other line names the columns.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// Walks a table row by row, holding only the row it is at. `text` lasts as long as the program
// (a table compiled into it): the fields are read in place, each a string that shares the
// table's characters until it is changed.
class TsvReader {
  public:
    explicit TsvReader(QStringView text); // reads up to and with the line that names the columns

    const QStringList &header() const { return header_; }
    // A column's place by its name (throws when the column is missing).
    int column(const QString &name) const;
    // Moves to the next row; false after the last. A row with more or fewer fields than the
    // table has columns throws.
    bool next();
    // The current row, and its field in a column (throws when out of range).
    const QStringList &row() const { return row_; }
    const QString &field(int column) const;

  private:
    bool nextLine(QStringView &line);
    // The fields of `line` into `into` (grown to as many as there are), their count returned.
    static qsizetype split(QStringView line, QStringList &into);

    QStringView text_;
    qsizetype at_ = 0;
    QStringList header_;
    QStringList row_;
};

// A whole table held in memory, for the tables read by row and column at random.
class Tsv {
  public:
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
