/*
 * Checks that the libraries of a build use each other as their link lines say, and finds rings of
 * folders or files that need each other. Lines of nm output become object files with the symbols
 * they define and need, and quoted includes are picked out of source text; a Build holds both
 * kinds of data. folderUses() turns needs and includes into uses between libraries, and check()
 * compares these with the link lines, then runs one circle search over folders and again over
 * files. No state is kept between calls.
 */
#include "LayerRules.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <sstream>

namespace layers {

namespace {

// Qt's meta-object compiler writes every class's generated members into one object per
// library; they are the class's own, so for the circles among files they count as the file
// that defines the rest of the class.
bool isMetaObjectFile(const ObjectFile &o) {
    // A match anywhere in the name will do, so mocs_compilation.cpp.o counts too.
    return o.name.find("mocs_compilation") != std::string::npos;
}

using Graph = std::vector<std::set<std::size_t>>;

// The strongly connected parts of a graph with more than one node, each in node order.
std::vector<std::vector<std::size_t>> circlesOf(const Graph &graph) {
    const std::size_t none = static_cast<std::size_t>(-1);
    // index is the order of first visit, with none for a node not yet seen; low is the smallest
    // index found so far that the node can get back to among those still on the stack.
    std::vector<std::size_t> index(graph.size(), none), low(graph.size(), 0);
    std::vector<bool> onStack(graph.size(), false);
    std::vector<std::size_t> stack;
    std::vector<std::vector<std::size_t>> found;
    std::size_t next = 0;
    // A std::function because the lambda has to call itself. With edges 0->1, 1->0 and 1->2, node
    // 1 gets low 0 from node 0, node 2 closes alone and is dropped, and back at node 0 low equals
    // index, so 1 and 0 are popped and {0, 1} is kept.
    std::function<void(std::size_t)> visit = [&](std::size_t v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack[v] = true;
        for (std::size_t w : graph[v]) {
            if (index[w] == none) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack[w]) {
                // A visited node that has left the stack belongs to a finished part. Letting it
                // lower low[v] would keep v from closing its own part.
                low[v] = std::min(low[v], index[w]);
            }
        }
        // Only the first visited node of a part keeps low equal to its index. The others stay on
        // the stack until that node pops them all.
        if (low[v] != index[v])
            return;
        std::vector<std::size_t> part;
        std::size_t w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack[w] = false;
            part.push_back(w);
        } while (w != v);
        if (part.size() > 1) {
            // Nodes come off the stack in reverse order of visit; check() does a binary search in
            // the part, so it must be sorted.
            std::sort(part.begin(), part.end());
            found.push_back(part);
        }
    };
    for (std::size_t v = 0; v < graph.size(); ++v)
        if (index[v] == none)
            visit(v);
    return found;
}

// Where each strongly defined symbol of the folder libraries lives.
std::map<std::string, std::size_t> definers(const Build &build) {
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < build.objects.size(); ++i)
        for (const std::string &s : build.objects[i].defines)
            at.emplace(s, i);
    return at;
}

// As definers(), with the meta-object compiler's symbols moved to their class's own file.
std::map<std::string, std::size_t> definersForFiles(const Build &build) {
    // Each class is given to the ordinary object that defines most of its symbols: with 5 in
    // object 3 and 2 in object 7, its meta-object symbols move to object 3. Classes are kept apart
    // by library, so equal names in two libraries do not mix.
    std::map<std::string, std::size_t> at = definers(build);
    // library -> class -> object -> how many of the class's symbols it defines
    std::map<std::string, std::map<std::string, std::map<std::size_t, int>>> classHomes;
    for (std::size_t i = 0; i < build.objects.size(); ++i) {
        const ObjectFile &o = build.objects[i];
        if (isMetaObjectFile(o))
            continue;
        for (const std::string &s : o.defines) {
            const std::string cls = classOf(demangle(s));
            if (!cls.empty())
                ++classHomes[o.library][cls][i];
        }
    }
    for (auto &[symbol, object] : at) {
        const ObjectFile &o = build.objects[object];
        if (!isMetaObjectFile(o))
            continue;
        const auto &homes = classHomes[o.library][classOf(demangle(symbol))];
        // max_element returns the first of equal counts, so a tie goes to the lowest object
        // number. A class with no ordinary object has an empty map here, and its symbol stays with
        // the meta-object file.
        const auto best = std::max_element(homes.begin(), homes.end(),
                                           [](const auto &a, const auto &b) { return a.second < b.second; });
        if (best != homes.end())
            object = best->first;
    }
    return at;
}

std::string fileName(const ObjectFile &o) {
    return o.library + "/" + o.name;
}

} // namespace

std::string demangle(const std::string &symbol) {
    int status = 0;
    // The returned buffer comes from malloc and is ours to free. A name that is not a mangled one,
    // such as main, fails with a status and is handed back unchanged.
    char *text = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
    if (status != 0 || text == nullptr)
        return symbol;
    std::string out(text);
    std::free(text);
    return out;
}

// Cuts the name at the last :: outside template brackets and before the parameters:
// ns::Foo<a::b>::run(int) gives ns::Foo<a::b>, and main gives an empty string. The text does not
// tell a namespace from a class, so layers::check(...) gives layers.
std::string classOf(const std::string &demangled) {
    std::string name = demangled;
    for (const char *prefix : {"vtable for ", "typeinfo name for ", "typeinfo for ", "VTT for "})
        if (name.rfind(prefix, 0) == 0)
            return name.substr(std::string(prefix).size());
    // The qualified name ends where the parameters begin, outside any template's brackets.
    int depth = 0;
    std::size_t lastScope = std::string::npos;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == '(' && depth == 0)
            break;
        else if (c == ':' && depth == 0 && i + 1 < name.size() && name[i + 1] == ':')
            lastScope = i++;
    }
    return lastScope == std::string::npos ? std::string() : name.substr(0, lastScope);
}

// Expects the archive member in brackets before each symbol: libapp.a[Globals.cpp.o]: f T makes f
// a definition of Globals.cpp.o. Other lines are skipped. Members with the same name are merged
// into one object, and the result is in order of member name.
std::vector<ObjectFile> objectsFromNm(const std::string &library, const std::vector<std::string> &lines) {
    // Definitions that are the one copy the linker takes: a weak definition (W, V) is emitted by
    // every object that uses it and tells nothing of where it comes from.
    const std::string strong = "TDBRGSC";
    std::map<std::string, ObjectFile> objects;
    for (const std::string &line : lines) {
        const std::size_t close = line.find("]: ");
        // Searching backwards from the closing bracket takes the nearest opening one, so brackets
        // earlier in the archive's path do no harm.
        const std::size_t open = close == std::string::npos ? close : line.rfind('[', close);
        if (open == std::string::npos)
            continue;
        const std::string member = line.substr(open + 1, close - open - 1);
        std::istringstream fields(line.substr(close + 3));
        std::string symbol, type;
        if (!(fields >> symbol >> type) || type.size() != 1)
            continue;
        // The object is created before its symbol is sorted, so one with nothing but weak or local
        // symbols is still returned, with both sets empty.
        ObjectFile &o = objects[member];
        o.library = library;
        o.name = member;
        if (type[0] == 'U')
            o.needs.insert(symbol);
        else if (strong.find(type[0]) != std::string::npos)
            o.defines.insert(symbol);
    }
    std::vector<ObjectFile> out;
    for (auto &[member, o] : objects)
        out.push_back(std::move(o));
    return out;
}

// Works on the text line by line without preprocessing, so an include inside an inactive #if still
// counts. Blanks around the # and after include are allowed; names in angle brackets are passed
// over. Order and duplicates are kept.
std::vector<std::string> quotedIncludes(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#')
            continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0)
            continue;
        const std::size_t open = line.find_first_not_of(" \t", i + 7);
        if (open == std::string::npos || line[open] != '"')
            continue;
        const std::size_t close = line.find('"', open + 1);
        if (close != std::string::npos)
            out.push_back(line.substr(open + 1, close - open - 1));
    }
    return out;
}

// The result reads user -> used library -> one example. Symbols are gone through first and emplace
// never replaces, so an include becomes the example only where no symbol shows the same use.
std::map<std::string, std::map<std::string, std::string>> folderUses(const Build &build) {
    const auto at = definers(build);
    std::map<std::string, std::map<std::string, std::string>> uses;
    for (const ObjectFile &o : build.objects) {
        for (const std::string &s : o.needs) {
            const auto d = at.find(s);
            // No object in the build defines it, as with symbols from Qt or the C++ library, so it
            // says nothing about our folders.
            if (d == at.end())
                continue;
            const std::string &library = build.objects[d->second].library;
            if (library != o.library)
                uses[o.library].emplace(library, demangle(s) + ", needed by " + o.name);
        }
    }
    // Which library each header belongs to, by every tail of its path with its folder that an
    // include may name ("app/Globals.h", "document/model/DocumentFile.h").
    std::map<std::string, std::string> headerOwner;
    for (const SourceFile &f : build.sources) {
        if (f.path.size() < 2 || f.path.compare(f.path.size() - 2, 2, ".h") != 0)
            continue;
        const std::size_t last = f.path.rfind('/');
        headerOwner.emplace(f.path, f.library);
        // For src/document/model/DocumentFile.h this adds document/model/DocumentFile.h and
        // model/DocumentFile.h, but stops before the bare DocumentFile.h, which could stand for
        // headers in several folders. If two headers share a tail, the first source listed owns
        // it.
        for (std::size_t slash = f.path.find('/'); slash != std::string::npos && slash < last;
             slash = f.path.find('/', slash + 1))
            headerOwner.emplace(f.path.substr(slash + 1), f.library);
    }
    for (const SourceFile &f : build.sources)
        for (const std::string &included : f.includes) {
            const auto owner = headerOwner.find(included);
            // For a path without a slash, rfind gives npos and adding 1 wraps to 0, so the whole
            // path is shown.
            if (owner != headerOwner.end() && owner->second != f.library)
                uses[f.library].emplace(owner->second, "#include \"" + included + "\" in " +
                                                           f.path.substr(f.path.rfind('/') + 1));
        }
    return uses;
}

// Findings come in a fixed order: link lines, widgets below Gui-only folders, folder cycles, then
// file circles. An empty result means that no rule was broken.
std::vector<Finding> check(const Build &build, std::size_t largestCircle) {
    std::vector<Finding> findings;
    const auto uses = folderUses(build);
    const auto usesOf = [&](const std::string &library) {
        const auto u = uses.find(library);
        return u == uses.end() ? std::map<std::string, std::string>() : u->second;
    };

    for (const auto &[library, line] : build.linkLines) {
        const auto used = usesOf(library);
        for (const std::string &named : line) {
            bool usesIt = false;
            // A name with a link line of its own is one of our libraries and is judged by
            // folderUses(), so an include alone is enough to justify it. Other names are judged by
            // their listed symbols.
            if (build.linkLines.count(named)) {
                usesIt = used.count(named) > 0;
            } else if (const auto outside = build.outsideSymbols.find(named);
                       outside != build.outsideSymbols.end()) {
                for (const ObjectFile &o : build.objects)
                    if (o.library == library)
                        for (const std::string &s : o.needs)
                            usesIt = usesIt || outside->second.count(s) > 0;
            } else {
                continue; // nothing known of it to judge by
            }
            if (!usesIt)
                findings.push_back(
                    {Finding::UnusedLink,
                     library + " names " + named + " on its link line but uses none of its symbols"});
        }
        // Each library must name what it uses directly. If A uses C and names only B, A is
        // reported even when B links C.
        for (const auto &[folder, example] : used)
            if (std::find(line.begin(), line.end(), folder) == line.end())
                findings.push_back({Finding::MissingLink, library + " uses " + folder + " (" + example +
                                                              ") but its link line does not name it"});
    }

    // Gui-only folders that bring in the widgets, with the path that brings them.
    const std::set<std::string> widgetModules{"Qt6::Widgets", "Qt6::PrintSupport"};
    for (const std::string &library : build.guiOnly) {
        // Also serves as the visited set: a folder is queued only when emplace adds it, so link
        // lines that form a loop still come to an end.
        std::map<std::string, std::string> reached{{library, library}}; // each with its path
        std::vector<std::string> todo{library};
        while (!todo.empty()) {
            const std::string from = todo.back();
            todo.pop_back();
            const auto line = build.linkLines.find(from);
            if (line == build.linkLines.end())
                continue;
            for (const std::string &named : line->second) {
                const std::string path = reached.at(from) + " -> " + named;
                // Widget modules are not entered in reached, so each link line that names one
                // gives its own finding, with a path such as gui -> base -> Qt6::Widgets.
                if (widgetModules.count(named)) {
                    findings.push_back(
                        {Finding::WidgetsBelowWindows,
                         library + " builds against Qt Gui alone but links " + named + " (" + path + ")"});
                } else if (build.linkLines.count(named) && reached.emplace(named, path).second) {
                    todo.push_back(named);
                }
            }
        }
    }

    // Folders that need each other.
    std::vector<std::string> folders;
    for (const auto &[library, line] : build.linkLines)
        folders.push_back(library);
    for (const auto &[library, used] : uses)
        if (std::find(folders.begin(), folders.end(), library) == folders.end())
            folders.push_back(library);
    Graph folderGraph(folders.size());
    const auto folderIndex = [&](const std::string &f) {
        return std::size_t(std::find(folders.begin(), folders.end(), f) - folders.begin());
    };
    for (const auto &[library, used] : uses)
        for (const auto &[folder, example] : used)
            folderGraph[folderIndex(library)].insert(folderIndex(folder));
    for (const auto &cycle : circlesOf(folderGraph)) {
        std::string text = "folders need each other round a cycle:";
        // Lists every use inside the cycle, not just one round trip, so one can see which to cut.
        // The at() calls find their entries because each edge was made from one in uses.
        for (std::size_t from : cycle)
            for (std::size_t to : folderGraph[from])
                if (std::find(cycle.begin(), cycle.end(), to) != cycle.end())
                    text += "\n    " + folders[from] + " -> " + folders[to] + ": " +
                            uses.at(folders[from]).at(folders[to]);
        findings.push_back({Finding::FolderCycle, text});
    }

    // Files that need each other.
    const auto at = definersForFiles(build);
    Graph fileGraph(build.objects.size());
    std::map<std::pair<std::size_t, std::size_t>, std::string> examples;
    for (std::size_t i = 0; i < build.objects.size(); ++i) {
        // With no edges going out, a meta-object file can never be part of a circle, even if some
        // symbols stayed with it.
        if (isMetaObjectFile(build.objects[i]))
            continue; // its references are its classes' own
        for (const std::string &s : build.objects[i].needs) {
            const auto d = at.find(s);
            // Once meta-object symbols are moved, a file often needs symbols that now count as its
            // own; those are no edge.
            if (d == at.end() || d->second == i)
                continue;
            fileGraph[i].insert(d->second);
            examples.emplace(std::make_pair(i, d->second), demangle(s));
        }
    }
    for (const auto &circle : circlesOf(fileGraph)) {
        // With a limit of 3, a circle of three files passes and one of four is reported. Limits 0
        // and 1 both report every circle, as circlesOf() returns none smaller than two.
        if (circle.size() <= largestCircle)
            continue;
        std::string text = std::to_string(circle.size()) + " files need each other round a circle (at most " +
                           std::to_string(largestCircle) + " may):";
        for (std::size_t from : circle) {
            text += "\n    " + fileName(build.objects[from]) + " ->";
            for (std::size_t to : fileGraph[from])
                if (std::binary_search(circle.begin(), circle.end(), to))
                    text += "\n        " + fileName(build.objects[to]) + ": " + examples.at({from, to});
        }
        findings.push_back({Finding::FileCircle, text});
    }
    return findings;
}

} // namespace layers
