#pragma once
// Families of items that crews confuse when their pictures look alike. The contact sheets show
// each family side by side, and the tests hold that its members differ by shape, count or
// size, not by colour alone.
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

struct Family {
    QString name;
    QStringList labels; // item labels, as in the picture table
};

const std::vector<Family> &families();

} // namespace art
