#pragma once
// The tables compiled into the program (generated from resources/ at configure time).

namespace EmbeddedTables {
const char *menusTsv();
const char *handlersTsv();
const char *insertsTsv();
} // namespace EmbeddedTables
