// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// Which folder may use which: one table, checked over every include of every
// source file in the tree; and which folders alone speak to assistive
// technology. A failure names the file, the line and the rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rule {
    const char* folder;
    // Folders (ending in "/") or single headers its files may include.
    std::vector<const char*> mayInclude;
    // Whether its files may include headers from outside the tree other than
    // the C++ standard library's (Qt, libpng, xcb, POSIX).
    bool systemHeaders;
};

// Lowest first: a folder uses only folders above it in this table. The game
// sees nothing of the Qt side and the Qt side sees of the game only the
// interface the game owns; accessibility and the window never see each other.
// clang-format off
const std::vector<Rule> rules{
    //  folder               may include                                                              outside headers
    {"assets/",           {"assets/"},                                                                false},
    {"game/",             {"game/", "assets/"},                                                       false},
    {"ui/pictures/",      {"ui/pictures/"},                                                           true},
    {"ui/clock/",         {"ui/clock/"},                                                              true},
    {"ui/widgets/",       {"ui/widgets/", "ui/pictures/"},                                            true},
    {"ui/window/",        {"ui/window/", "ui/widgets/", "ui/pictures/", "assets/", "game/Controls.h"}, true},
    {"ui/accessibility/", {"ui/accessibility/", "ui/widgets/", "game/Controls.h"},                    true},
    {"ui/toolkit/",       {"ui/toolkit/", "ui/window/", "ui/widgets/", "ui/pictures/", "ui/clock/",
                           "game/Controls.h", "game/Toolkit.h", "game/Values.h"},                     true},
    {"app/",              {"app/", "game/", "ui/toolkit/", "ui/accessibility/", "ui/window/", "ui/clock/",
                           "ui/widgets/Zoom.h", "ui/widgets/LightStyle.h"},                           true},
    {"bench/",            {"bench/", "app/", "game/", "assets/", "ui/"},                              true},
    {"tools/",            {},                                                                         true},
    {"tests/",            {"tests/", "app/", "game/", "assets/", "ui/"},                              true},
};
// clang-format on

// Headers that only some files of the folders allowed above may include: the
// window's class is known to one room of the toolkit, to start-up and to
// what measures or tests the whole.
const std::vector<std::pair<const char*, std::vector<const char*>>> narrowHeaders{
    {"ui/window/MainWindow.h",
     {"ui/window/", "ui/toolkit/ToolkitContext.cpp", "app/", "bench/", "tests/"}},
};

// Only these speak to assistive technology, or of it: the rest of the program
// says what happened in Qt signals and knows nothing of who listens.
const std::vector<const char*> assistiveRooms{"ui/accessibility/", "app/", "bench/", "tests/", "tools/"};

const std::set<std::string> standardHeaders{
    "algorithm", "array", "atomic", "bit", "cassert", "cctype", "cerrno", "charconv", "chrono", "climits",
    "cmath", "compare", "concepts", "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "deque", "exception",
    "functional", "initializer_list", "iterator", "limits", "list", "map", "memory", "numeric", "optional",
    "random", "ranges", "set", "span", "stdexcept", "string", "string_view", "tuple", "type_traits",
    "unordered_map", "unordered_set", "utility", "variant", "vector"};

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool allowedBy(const std::vector<const char*>& allowed, const std::string& path)
{
    for (const char* entry : allowed)
        if (std::string(entry).back() == '/' ? startsWith(path, entry) : path == entry)
            return true;
    return false;
}

const Rule* ruleFor(const std::string& file)
{
    for (const Rule& rule : rules)
        if (startsWith(file, rule.folder))
            return &rule;
    return nullptr;
}

struct Include {
    std::string file;  // relative to the source root
    int line;
    std::string target;
    bool quoted;
};

std::vector<Include> includesOf(const fs::path& root, const std::string& file)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        if (std::smatch m; std::regex_search(text, m, include))
            found.push_back({file, line, m[2], m[1] == "\""});
    return found;
}

std::vector<std::string> sourceFiles(const fs::path& root)
{
    std::vector<std::string> files;
    for (const char* top : {"app", "assets", "bench", "game", "tests", "tools", "ui"})
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                files.push_back(fs::relative(entry.path(), root).generic_string());
        }
    return files;
}

// Lines of a file that include Qt's accessibility headers or speak of
// assistive technology.
std::vector<std::string> assistiveTalk(const fs::path& root, const std::string& file)
{
    static const std::regex words(R"(accessib|assistive|screen reader|braille)", std::regex::icase);
    static const std::regex reader(R"(\bOrca\b|#\s*include\s*<QAccessible)");
    std::vector<std::string> found;
    std::ifstream in(root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        if (std::regex_search(text, words) || std::regex_search(text, reader))
            found.push_back(file + ":" + std::to_string(line) + ": speaks of assistive technology outside " +
                            "ui/accessibility/ and app/");
    return found;
}

// Every break of the rules in the tree at root, one line each.
std::vector<std::string> breaches(const fs::path& root)
{
    std::vector<std::string> out;
    for (const std::string& file : sourceFiles(root)) {
        const Rule* rule = ruleFor(file);
        if (!rule) {
            out.push_back(file + ": in no folder of the table");
            continue;
        }
        if (!allowedBy(assistiveRooms, file))
            for (const std::string& talk : assistiveTalk(root, file))
                out.push_back(talk);
        for (const Include& inc : includesOf(root, file)) {
            const std::string where = inc.file + ":" + std::to_string(inc.line) + ": #include " +
                                      (inc.quoted ? "\"" + inc.target + "\"" : "<" + inc.target + ">");
            if (!inc.quoted) {
                if (!rule->systemHeaders && !standardHeaders.count(inc.target))
                    out.push_back(where + ": " + rule->folder + " uses the standard library alone");
                continue;
            }
            if (!fs::exists(root / inc.target)) {
                out.push_back(where + ": not a file of the tree (includes name it from the root)");
                continue;
            }
            if (!allowedBy(rule->mayInclude, inc.target)) {
                out.push_back(where + ": " + rule->folder + " may not use " + inc.target);
                continue;
            }
            for (const auto& [header, includers] : narrowHeaders)
                if (inc.target == header && !allowedBy(includers, file))
                    out.push_back(where + ": " + header + " is known to its own few rooms alone");
        }
    }
    return out;
}

fs::path sourceRoot()
{
    return fs::path(QUORVEL_SOURCE_DIR);
}

TEST(Architecture, EveryIncludeFollowsTheTable)
{
    const auto found = breaches(sourceRoot());
    for (const std::string& breach : found)
        ADD_FAILURE() << breach;
    EXPECT_TRUE(found.empty());
}

// The check itself: each kind of breach in a small tree of its own is found
// and named with its line; what the table allows passes.
TEST(Architecture, TheCheckFindsEachKindOfBreach)
{
    const fs::path root = fs::temp_directory_path() / ("quorvel-architecture-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    for (const char* top : {"app", "assets", "bench", "game", "tests", "tools", "ui"})
        fs::create_directories(root / top);
    write("game/Controls.h", "#include <optional>\n");
    write("game/Toolkit.h", "#include \"game/Controls.h\"\n");
    write("ui/window/MainWindow.h", "#include \"game/Controls.h\"\n#include <QWidget>\n");
    write("ui/toolkit/ToolkitContext.cpp", "#include \"ui/window/MainWindow.h\"\n#include \"game/Toolkit.h\"\n");
    EXPECT_TRUE(breaches(root).empty());

    write("game/Quiz.cpp", "#include \"game/Toolkit.h\"\n\n#include \"ui/window/MainWindow.h\"\n");
    write("game/Drawing.cpp", "#include <string>\n#include <QString>\n");
    write("ui/accessibility/Names.cpp", "#include \"ui/window/MainWindow.h\"\n");
    write("ui/window/Look.cpp", "#include \"game/Toolkit.h\"\n");
    write("ui/toolkit/Toolkit.cpp", "#include \"ui/window/MainWindow.h\"\n");
    write("ui/widgets/Board.cpp", "#include \"ui/widgets/Missing.h\"\n");
    write("ui/widgets/Label.cpp", "#include <QWidget>\n#include <QAccessible>\n");
    write("ui/toolkit/Show.cpp", "// Tells a screen reader the message.\n");
    write("ui/accessibility/Observer.cpp", "#include <QAccessible>\n// What a screen reader hears.\n");
    write("ui/Stray.cpp", "");
    const auto found = breaches(root);
    const std::vector<std::string> expected{
        "game/Quiz.cpp:3: #include \"ui/window/MainWindow.h\": game/ may not use ui/window/MainWindow.h",
        "game/Drawing.cpp:2: #include <QString>: game/ uses the standard library alone",
        "ui/accessibility/Names.cpp:1: #include \"ui/window/MainWindow.h\": ui/accessibility/ may not use "
        "ui/window/MainWindow.h",
        "ui/window/Look.cpp:1: #include \"game/Toolkit.h\": ui/window/ may not use game/Toolkit.h",
        "ui/toolkit/Toolkit.cpp:1: #include \"ui/window/MainWindow.h\": ui/window/MainWindow.h is known to its own "
        "few rooms alone",
        "ui/widgets/Board.cpp:1: #include \"ui/widgets/Missing.h\": not a file of the tree (includes name it from "
        "the root)",
        "ui/Stray.cpp: in no folder of the table",
        "ui/widgets/Label.cpp:2: speaks of assistive technology outside ui/accessibility/ and app/",
        "ui/toolkit/Show.cpp:1: speaks of assistive technology outside ui/accessibility/ and app/",
    };
    EXPECT_EQ(std::multiset<std::string>(found.begin(), found.end()),
              std::multiset<std::string>(expected.begin(), expected.end()));
    fs::remove_all(root);
}

}  // namespace
