#pragma once
// The layering rules of the program's folder libraries, judged from their compiled objects and
// their sources: which library's symbols each object needs and whose headers each source
// includes, against the libraries each link line names.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

// One compiled object of a folder library, with its symbols as the compiler names them.
struct ObjectFile {
    std::string library;           // the folder library holding it, e.g. "bl_app"
    std::string name;              // its member name in the library, e.g. "App.cpp.o"
    std::set<std::string> defines; // strong definitions only: weak copies are everyone's
    std::set<std::string> needs;   // undefined references
};

// One source file of a folder library, with the program's own headers it includes: a header
// used for its inline code or its types alone leaves no symbol behind, and is a use all the same.
struct SourceFile {
    std::string library;               // the folder library it is compiled into (or listed in)
    std::string path;                  // as the build names it
    std::vector<std::string> includes; // its quoted includes as written, e.g. "app/Globals.h"
};

struct Build {
    std::vector<ObjectFile> objects;
    std::vector<SourceFile> sources;
    // Every folder library's link line: folder libraries and outside libraries alike.
    std::map<std::string, std::vector<std::string>> linkLines;
    // What each outside library on a link line (Qt's modules, SQLite) exports.
    std::map<std::string, std::set<std::string>> outsideSymbols;
    // The folder libraries below the windows, which build against Qt Gui alone: neither their
    // link lines nor those of the folders they link name Qt's widgets (or its printing, which
    // brings the widgets along).
    std::set<std::string> guiOnly;
};

// One broken rule, said in words, with the symbols that show it.
struct Finding {
    enum Kind { UnusedLink, MissingLink, FolderCycle, FileCircle, WidgetsBelowWindows } kind;
    std::string text;
};

// The objects of one static library from `nm -A -P` over it ("lib.a[Obj.cpp.o]: symbol T 0 8"),
// each with its strong definitions and its undefined symbols.
std::vector<ObjectFile> objectsFromNm(const std::string &library, const std::vector<std::string> &lines);

// The quoted includes of a source's text ("#include \"app/App.h\"" gives "app/App.h").
std::vector<std::string> quotedIncludes(const std::string &text);

// The folder libraries each library's objects take symbols from, or whose headers its sources
// include (itself left out), each with one symbol or include that shows it.
std::map<std::string, std::map<std::string, std::string>> folderUses(const Build &build);

// Every broken rule: a link line naming a library none of whose symbols the library uses; a
// folder library used but not named; folders that need each other round a cycle; objects
// that need each other round a circle of more than `largestCircle` files; a Gui-only folder that
// links Qt's widgets, itself or through a folder it links.
std::vector<Finding> check(const Build &build, std::size_t largestCircle = 8);

// The class a compiler-made symbol belongs to ("Foo::bar(int)" -> "Foo", "vtable for Foo" ->
// "Foo"), or "" for a free function or variable.
std::string classOf(const std::string &demangled);

std::string demangle(const std::string &symbol);

} // namespace layers
