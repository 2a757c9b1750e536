// The folders of src/ depend downward in the order of src/layers.txt, apart
// from its listed allowances, and every Forward.h declares only classes that
// exist.

#include "LayerCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Indents each line by two spaces and ends it with a newline, so a list can follow a message
// directly. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines)
        s += "  " + l + "\n";
    return s;
}

// A missing file is reported with EXPECT rather than ASSERT, because the ASSERT macros return
// without a value and so work only in void functions. The caller therefore goes on with whatever
// ReadTable makes of an unopened stream.
layers::Table ProjectTable()
{
    std::ifstream in(fs::path(QUORIN_SOURCE_DIR) / "layers.txt");
    EXPECT_TRUE(in.good()) << "src/layers.txt is missing";
    return layers::ReadTable(in);
}

// The parent folders are made first, since ofstream does not create them. The stream is a
// temporary that closes at the end of its statement, so the text is on disk before a check reads
// it.
void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The figures the order is held to: include lines into a higher folder, and
// folders that include each other. The include lines have reached their
// target and are held there.
constexpr std::size_t kTargetUpwardIncludes = 40;
// This is the limit the test enforces; kTargetUpwardIncludes above is only printed. Change the two
// together, or the log shows a target other than the one held to.
constexpr std::size_t kMostUpwardIncludes = 40;
constexpr std::size_t kMostMutualPairs = 5;

// The application core; it and the UI layers above it are reached from
// below only through host interfaces.
const std::string kApplicationFolder = "app";

// The position in the table, 0 being the lowest folder, or -1 for a folder the table does not
// list. As -1 compares lower than every real position, callers rule it out before they trust a
// comparison.
int Level(const layers::Table& table, const std::string& folder)
{
    const auto it = std::find(table.order.begin(), table.order.end(), folder);
    return it == table.order.end() ? -1 : static_cast<int>(it - table.order.begin());
}

} // namespace

TEST(Layers, FolderOrderIsTheDesignedOne)
{
    const layers::Table table = ProjectTable();
    const std::vector<std::string> portable{"foundation", "geometry", "model", "items", "drawing",
                                            "survey", "documents", "app", "ui", "editing",
                                            "menus", "roomcreator", "screens"};
    // Stops the test here when the table is too short, because the range copied next would run
    // past its end.
    ASSERT_GE(table.order.size(), portable.size());
    EXPECT_EQ(std::vector<std::string>(table.order.begin(), table.order.begin() + portable.size()), portable);
    // The platform's parts come after, at the edge: gtk may include cairo
    // and posix, never the reverse.
    for (auto it = table.order.begin() + portable.size(); it != table.order.end(); ++it)
        EXPECT_EQ(it->rfind("platform/", 0), 0u) << *it;
    // A part absent from the table also fails below: its level is -1, which is neither at least 0
    // nor above the level of the part before it.
    const int nPosix = Level(table, "platform/posix");
    const int nCairo = Level(table, "platform/cairo");
    const int nGtk = Level(table, "platform/gtk");
    EXPECT_GE(nPosix, 0);
    EXPECT_LT(nPosix, nCairo);
    EXPECT_LT(nCairo, nGtk);
}

TEST(Layers, FiguresMeetTheirTargets)
{
    const layers::Table table = ProjectTable();
    const layers::Result result = layers::CheckIncludes(QUORIN_SOURCE_DIR, table);
    const int nApp = Level(table, kApplicationFolder);
    // With "app" missing from the table nApp would be -1, no folder would count as below it, and
    // intoApp would stay empty and pass for nothing.
    ASSERT_GE(nApp, 0);

    std::vector<std::string> intoApp;
    // Keeps only the upward includes that cross the line at "app". One from model to ui counts;
    // one from model to items stays below the line, and one from ui to menus starts above it.
    for (const auto& include : result.upward) {
        if (Level(table, include.from) < nApp && Level(table, include.to) >= nApp)
            intoApp.push_back(include.where);
    }
    // Counts per pair of folders, printed below in the map's alphabetical order. The figures go to
    // the log before the checks, so a passing run shows them too.
    std::map<std::string, int> perPair;
    for (const auto& include : result.upward)
        ++perPair[include.from + " -> " + include.to];
    std::cout << "upward include lines: " << result.upward.size() << " (target at most " << kTargetUpwardIncludes
              << ")\n";
    for (const auto& [pair, count] : perPair)
        std::cout << "  " << pair << ": " << count << "\n";
    std::cout << "folder pairs that include each other: " << result.mutualPairs.size() << " (target at most "
              << kMostMutualPairs << ")\n"
              << Joined(result.mutualPairs) << "includes from below " << kApplicationFolder
              << " into it or above: " << intoApp.size() << "\n";

    // result.upward holds allowed includes as well as violations, so a new allowance in the table
    // does not lower this figure.
    EXPECT_LE(result.upward.size(), kMostUpwardIncludes);
    EXPECT_LE(result.mutualPairs.size(), kMostMutualPairs) << Joined(result.mutualPairs);
    EXPECT_TRUE(intoApp.empty()) << "includes from below " << kApplicationFolder << " into it or above:\n"
                                 << Joined(intoApp);
}

TEST(Layers, SourceIncludesFollowTheTable)
{
    const layers::Table table = ProjectTable();
    // Checked first and fatal, because a line that could not be read is left out of the table, and
    // the results below would then be misleading.
    ASSERT_TRUE(table.errors.empty()) << "unreadable lines in src/layers.txt:\n" << Joined(table.errors);
    const layers::Result result = layers::CheckIncludes(QUORIN_SOURCE_DIR, table);
    EXPECT_TRUE(result.violations.empty())
        << "includes against the folder order of src/layers.txt:\n" << Joined(result.violations);
    // An allowance has to be removed together with the last include that needed it.
    EXPECT_TRUE(result.unusedAllowances.empty())
        << "allowances in src/layers.txt that nothing uses any more:\n" << Joined(result.unusedAllowances);
}

TEST(Layers, ForwardHeadersDeclareOnlyWhatExists)
{
    const auto missing = layers::CheckForwardHeaders(QUORIN_SOURCE_DIR);
    EXPECT_TRUE(missing.empty()) << "forward declarations of classes the folder does not define:\n"
                                 << Joined(missing);
}

// The check itself, on a small tree: what it must catch and what it must let
// through.
TEST(Layers, CheckCatchesUpwardIncludesAndUnknownFolders)
{
    // The path is the same for every run, so a tree left by a run that stopped early is cleared
    // before the files are written.
    const fs::path root = fs::temp_directory_path() / "quorin-layers-test";
    fs::remove_all(root);
    // Neither include here may be reported: one names its own folder, the other is a bare file
    // name with no folder.
    WriteFile(root / "low/A.h", "#pragma once\n#include \"low/B.h\"\n#include \"B.h\"\n");
    // Both includes go upward. The second has blanks around its # and must still be recognised;
    // the table below allows it, but not the first.
    WriteFile(root / "low/B.h", "#pragma once\n#include \"high/C.h\"\n  #  include \"high/Forward.h\"\n");
    WriteFile(root / "high/C.h", "#pragma once\n#include \"low/A.h\"\n#include <vector>\n#include \"elsewhere/D.h\"\n");
    // C is defined in S.h, not in C.h, so a class may be defined in any header of the folder. Only
    // Gone has no definition.
    WriteFile(root / "high/Forward.h", "#pragma once\nclass C;\nclass Gone;\nnamespace N {\nstruct S;\n}\n");
    WriteFile(root / "high/S.h", "#pragma once\nnamespace N {\nstruct S final : Base {};\n}\nclass C {};\n");

    // One allow line may name several targets, and each is tracked by itself: high/Forward.h is
    // used while high/Unused.h is reported. The last two lines, one of no known form and one
    // without its arrow, must come back as errors with their line numbers.
    std::istringstream text("# order\nlow\nhigh\nallow low -> high/Forward.h high/Unused.h\nallow low -> x\n"
                            "bad line here\nallow low high/C.h\n");
    const layers::Table table = layers::ReadTable(text);
    EXPECT_EQ(table.order, (std::vector<std::string>{"low", "high"}));
    EXPECT_EQ(table.errors, (std::vector<std::string>{"line 6: bad line here", "line 7: allow low high/C.h"}));

    const layers::Result result = layers::CheckIncludes(root, table);
    EXPECT_EQ(result.violations, (std::vector<std::string>{"high/C.h:4: elsewhere/D.h (a folder the table does not list)",
                                                           "low/B.h:2: high/C.h"}));
    EXPECT_EQ(result.unusedAllowances, (std::vector<std::string>{"low -> high/Unused.h", "low -> x"}));
    ASSERT_EQ(result.upward.size(), 2u);
    EXPECT_EQ(result.upward[0].where, "low/B.h:2: high/C.h");
    EXPECT_EQ(result.upward[1].where, "low/B.h:3: high/Forward.h");
    // B.h looks up into high and C.h looks down into low, which makes one pair, named once with
    // the lower folder first.
    EXPECT_EQ(result.mutualPairs, (std::vector<std::string>{"low <-> high"}));

    EXPECT_EQ(layers::CheckForwardHeaders(root), (std::vector<std::string>{"high/Forward.h: Gone"}));
    fs::remove_all(root);
}

TEST(Layers, PlatformPartsAreFoldersOfTheirOwn)
{
    // platform/cairo is left out on purpose for the cases below: a part that is not listed falls
    // back to plain "platform".
    const std::vector<std::string> order{"model", "platform/posix", "platform/gtk"};
    struct Case {
        const char* path;
        const char* folder;
    };
    // A listed part must match as a whole path component: platform/gtkx begins with the text
    // platform/gtk but is not in it. A file directly under the root has the empty folder name.
    for (const Case& c : {Case{"platform/gtk/Window.h", "platform/gtk"}, Case{"platform/posix/a/b.cpp", "platform/posix"},
                          Case{"platform/cairo/Draw.h", "platform"}, Case{"model/Room.h", "model"},
                          Case{"platform/gtkx/W.h", "platform"}, Case{"Top.h", ""}})
        EXPECT_EQ(layers::FolderOf(c.path, order), c.folder) << c.path;

    const fs::path root = fs::temp_directory_path() / "quorin-layers-platform-test";
    fs::remove_all(root);
    // Both includes of W.h go down the order and pass; only the one from posix back up to gtk is a
    // violation.
    WriteFile(root / "platform/gtk/W.h", "#include \"platform/posix/P.h\"\n#include \"model/M.h\"\n");
    WriteFile(root / "platform/posix/P.h", "#include \"platform/gtk/W.h\"\n");
    std::istringstream text("model\nplatform/posix\nplatform/gtk\n");
    const layers::Result result = layers::CheckIncludes(root, layers::ReadTable(text));
    EXPECT_EQ(result.violations, (std::vector<std::string>{"platform/posix/P.h:1: platform/gtk/W.h"}));
    EXPECT_EQ(result.mutualPairs, (std::vector<std::string>{"platform/posix <-> platform/gtk"}));
    fs::remove_all(root);
}
