// Checks the folder libraries' link lines and layering against their compiled objects.
//   layer_check MANIFEST [LARGEST_CIRCLE]
// MANIFEST, written by the build, has one line per library, per link-line entry and per source:
//   library <name> <archive>
//   link <library> <entry> <file of the entry, or - where it has none>
//   source <library> <file>
//   gui <library>                      (a folder library that builds against Qt Gui alone)
// It prints which folders each library takes symbols from, then every broken rule, and exits
// 1 when a rule is broken, 2 when the objects cannot be read. LARGEST_CIRCLE (8 unless given)
// is the most files that may need each other round a circle: 1 lists every circle there is.
#include "LayerRules.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool readCommand(const std::string &command, std::vector<std::string> &lines) {
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return false;
    std::string line;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    return pclose(pipe) == 0;
}

std::string quoted(const std::string &path) {
    std::string out = "'";
    for (char c : path)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Every object of a static library, with its strong definitions and its undefined symbols.
bool readArchive(const std::string &library, const std::string &archive,
                 std::vector<layers::ObjectFile> &out) {
    std::vector<std::string> lines;
    if (!readCommand("nm -A -P " + quoted(archive) + " 2>/dev/null", lines)) {
        std::cerr << "cannot read the symbols of " << archive << "\n";
        return false;
    }
    for (layers::ObjectFile &o : layers::objectsFromNm(library, lines))
        out.push_back(std::move(o));
    return true;
}

// What a shared library exports, without the symbols' version tags.
bool readSharedLibrary(const std::string &file, std::set<std::string> &out) {
    std::vector<std::string> lines;
    if (!readCommand("nm -D -P --defined-only " + quoted(file) + " 2>/dev/null", lines)) {
        std::cerr << "cannot read the symbols of " << file << "\n";
        return false;
    }
    for (const std::string &line : lines) {
        std::string symbol = line.substr(0, line.find(' '));
        symbol = symbol.substr(0, symbol.find('@'));
        out.insert(symbol);
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: layer_check MANIFEST [LARGEST_CIRCLE]\n";
        return 2;
    }
    const std::size_t largestCircle = argc == 3 ? std::stoul(argv[2]) : 8;
    std::ifstream manifest(argv[1]);
    if (!manifest) {
        std::cerr << "cannot open " << argv[1] << "\n";
        return 2;
    }
    layers::Build build;
    std::map<std::string, std::string> archives, outside;
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream fields(line);
        std::string kind, library, entry, file;
        fields >> kind >> library;
        if (kind == "library" && fields >> file) {
            archives[library] = file;
            build.linkLines[library];
        } else if (kind == "source" && std::getline(fields >> std::ws, file)) {
            std::ifstream text(file);
            if (!text) {
                std::cerr << "cannot read " << file << "\n";
                return 2;
            }
            std::stringstream all;
            all << text.rdbuf();
            build.sources.push_back({library, file, layers::quotedIncludes(all.str())});
        } else if (kind == "gui") {
            build.guiOnly.insert(library);
        } else if (kind == "link" && fields >> entry >> file) {
            build.linkLines[library].push_back(entry);
            if (file != "-")
                outside[entry] = file;
        }
    }
    for (const auto &[library, archive] : archives)
        if (!readArchive(library, archive, build.objects))
            return 2;
    for (const auto &[entry, file] : outside)
        if (!archives.count(entry) && !readSharedLibrary(file, build.outsideSymbols[entry]))
            return 2;

    std::cout << "The folders each library takes symbols or headers from:\n";
    for (const auto &[library, used] : layers::folderUses(build)) {
        std::cout << "  " << library << ":";
        for (const auto &[folder, example] : used)
            std::cout << " " << folder;
        std::cout << "\n";
    }
    const auto findings = layers::check(build, largestCircle);
    for (const auto &f : findings)
        std::cout << f.text << "\n";
    if (findings.empty())
        std::cout << "Every link line names what its library uses, and no more; no cycles.\n";
    return findings.empty() ? 0 : 1;
}
