/*
 * Compares what each library's files include with what its CMake file links, and reports the
 * differences both ways. A small reader splits the CMake files into commands, from which the
 * libraries with their sources and links are collected. Each include is then assigned to the
 * libraries that own its two files, and the resulting set of names is held against the declared
 * links. Paths are relative to the root and library folders end in '/', which the matching by
 * prefix and length relies on.
 */
#include "tests/layout/LibraryDependencies.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "tests/layout/SourceIncludes.h"

namespace layout {
namespace {

struct Command {
    std::string name;
    std::vector<std::string> arguments;
};

// The commands of a CMake file with their arguments, comments and the quotes around arguments
// dropped; parentheses nested in the arguments are kept as arguments of their own.
std::vector<Command> ReadCommands(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    // Inserting from an empty or unopened file puts the stream in a failed state, so the loop
    // below does not run and the result is empty.
    text << stream.rdbuf();
    std::vector<Command> commands;
    std::string word;
    // Zero outside a command, where a word is a command name; inside parentheses a word is an
    // argument.
    int depth = 0;
    // Ends the word collected so far and files it by the current depth. An empty word is dropped,
    // so repeated spaces add no arguments.
    auto endWord = [&] {
        if (word.empty())
            return;
        if (depth == 0)
            commands.push_back({word, {}});
        else
            commands.back().arguments.push_back(word);
        word.clear();
    };
    bool quoted = false;
    for (char c; text.get(c);) {
        // Inside quotes, spaces, '#' and parentheses are plain characters. A quote does not end
        // the word, so a"b c"d is read as the single word ab cd.
        if (quoted) {
            quoted = c != '"';
            if (quoted)
                word += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '#') {
            // The word has to end here, because the line break that would have ended it is skipped
            // together with the comment.
            endWord();
            text.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        } else if (c == '(') {
            // Called before the depth changes, while the word still counts as the command's name.
            endWord();
            // The outer parenthesis only opens the list; deeper ones are kept. if(A AND (B)) gives
            // the command "if" with the arguments A, AND, (, B and ).
            if (depth++ > 0)
                commands.back().arguments.push_back("(");
        } else if (c == ')') {
            // Called before the depth drops, so the last word is still filed as an argument.
            endWord();
            if (--depth > 0)
                commands.back().arguments.push_back(")");
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            // The cast in the condition is needed because std::isspace is undefined for negative
            // values, which a plain char can hold.
            endWord();
        } else {
            word += c;
        }
    }
    return commands;
}

// The libraries one CMake file declares.
void ReadLibrariesOf(const std::filesystem::path& file, const std::string& folder,
                     std::vector<Library>& libraries) {
    // Marks where this file's libraries begin. An index stays valid when push_back reallocates the
    // vector; an iterator would not.
    const std::size_t first = libraries.size();
    for (const Command& command : ReadCommands(file)) {
        const std::vector<std::string>& arguments = command.arguments;
        // Commands such as endif() have no arguments, and the branches below read arguments[0].
        if (arguments.empty())
            continue;
        if (command.name == "crowd_library") {
            Library library{arguments[0], folder, {}, {}};
            // Null until a keyword is met, so words between the name and the first keyword are
            // skipped. crowd_library(ecs SOURCES Entity.cpp DEPS contracts) gives one source,
            // Entity.cpp, and one link, contracts.
            std::vector<std::string>* list = nullptr;
            for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
                if (*argument == "SOURCES" || *argument == "DEPS")
                    list = *argument == "SOURCES" ? &library.sources : &library.links;
                else if (list != nullptr)
                    list->push_back(*argument);
            }
            libraries.push_back(std::move(library));
        } else if (command.name == "add_library") {
            // Starts without links; target_link_libraries commands further down the file add them.
            libraries.push_back({arguments[0], folder, {}, {}});
        } else if (command.name == "target_link_libraries") {
            auto declared =
                std::find_if(libraries.begin() + static_cast<std::ptrdiff_t>(first), libraries.end(),
                             [&](const Library& library) { return library.name == arguments[0]; });
            // The target is no library declared earlier in this file, an executable for example,
            // so its links are not recorded.
            if (declared == libraries.end())
                continue;
            for (auto argument = arguments.begin() + 1; argument != arguments.end(); ++argument) {
                // The scope keywords are not library names.
                if (*argument != "PUBLIC" && *argument != "PRIVATE" && *argument != "INTERFACE")
                    declared->links.push_back(*argument);
            }
        }
    }
}

// Whether `file` is one of the library's own: a header of its folder or a source it lists (a
// source another target lists is not).
bool IsFileOf(const Library& library, std::string_view file) {
    // Headers count without being listed in SOURCES.
    if (file.ends_with(".h"))
        return true;
    // The file must lie in the library's folder, since the folder's length is cut off unchecked.
    // With "game/ecs/", the file "game/ecs/a/B.cpp" becomes "a/B.cpp", the form in which sources
    // are listed.
    std::string_view relative = file.substr(library.folder.size());
    return std::find(library.sources.begin(), library.sources.end(), relative) != library.sources.end();
}

}  // namespace

std::vector<Library> ReadLibraries(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const char* folder : kProjectFolders) {
        // The directory iterator throws for a missing folder, and a test's tree may have only some
        // of them.
        if (!std::filesystem::exists(root / folder))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file() && entry.path().filename() == "CMakeLists.txt")
                files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting gives the libraries, and the reports made
    // from them, a stable one.
    std::sort(files.begin(), files.end());
    std::vector<Library> libraries;
    for (const auto& file : files)
        ReadLibrariesOf(file, file.parent_path().lexically_relative(root).generic_string() + "/", libraries);
    return libraries;
}

std::vector<std::string> FindDependencyMismatches(const std::filesystem::path& root) {
    const std::vector<Library> libraries = ReadLibraries(root);
    std::vector<std::string_view> folders;
    // The keys and pointers refer to elements of `libraries`, which is const, so nothing moves
    // them while the map is in use.
    std::map<std::string_view, const Library*> byFolder;
    for (const Library& library : libraries) {
        folders.push_back(library.folder);
        byFolder[library.folder] = &library;
    }
    auto libraryOf = [&](std::string_view path) -> const Library* {
        auto found = byFolder.find(OwningFolder(path, folders));
        return found == byFolder.end() ? nullptr : found->second;
    };
    // Sets, so many includes of one library count once.
    std::map<const Library*, std::set<std::string>> included;
    for (const Include& include : ProjectIncludes(root)) {
        const Library* includer = libraryOf(include.includer);
        const Library* owner = libraryOf(include.included);
        // Skips includes within one library, paths that no library owns, and sources the library
        // does not list.
        if (includer != nullptr && owner != nullptr && owner != includer &&
            IsFileOf(*includer, include.includer))
            included[includer].insert(owner->name);
    }
    std::vector<std::string> lines;
    for (const Library& library : libraries) {
        // A library that includes no other gets an empty set here, so each of its project links is
        // reported below.
        const std::set<std::string>& includes = included[&library];
        std::set<std::string> links;  // of the project's libraries
        for (const std::string& link : library.links) {
            // External libraries are left out: no include is assigned to them, so their links
            // would all seem unused.
            if (std::any_of(libraries.begin(), libraries.end(),
                            [&](const Library& l) { return l.name == link; }))
                links.insert(link);
        }
        const std::string where = library.folder + "CMakeLists.txt: " + library.name;
        // With includes {a, b} and links {b, c}, this loop reports a as not linked and the next
        // reports c as not included; b is in both and gives no line.
        for (const std::string& name : includes) {
            if (!links.contains(name))
                lines.push_back(where + " includes " + name + " without linking it");
        }
        for (const std::string& name : links) {
            if (!includes.contains(name))
                lines.push_back(where + " links " + name + " without including it");
        }
    }
    return lines;
}

}  // namespace layout
