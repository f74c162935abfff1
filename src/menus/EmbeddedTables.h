#pragma once
// The tables compiled into the program (generated from resources/ at configure time), as text
// that lasts as long as the program.
#include <QStringView>

namespace EmbeddedTables {
QStringView menusTsv();
QStringView handlersTsv();
QStringView insertsTsv();
} // namespace EmbeddedTables
