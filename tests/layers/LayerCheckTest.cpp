// The folders of src/ depend downward in the order of src/layers.txt, apart
// from its listed allowances, and every Forward.h declares only classes that
// exist.

#include "LayerCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines)
        s += "  " + l + "\n";
    return s;
}

layers::Table ProjectTable()
{
    std::ifstream in(fs::path(QUORIN_SOURCE_DIR) / "layers.txt");
    EXPECT_TRUE(in.good()) << "src/layers.txt is missing";
    return layers::ReadTable(in);
}

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

} // namespace

TEST(Layers, SourceIncludesFollowTheTable)
{
    const layers::Table table = ProjectTable();
    ASSERT_TRUE(table.errors.empty()) << "unreadable lines in src/layers.txt:\n" << Joined(table.errors);
    const layers::Result result = layers::CheckIncludes(QUORIN_SOURCE_DIR, table);
    EXPECT_TRUE(result.violations.empty())
        << "includes against the folder order of src/layers.txt:\n" << Joined(result.violations);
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
    const fs::path root = fs::temp_directory_path() / "quorin-layers-test";
    fs::remove_all(root);
    WriteFile(root / "low/A.h", "#pragma once\n#include \"low/B.h\"\n#include \"B.h\"\n");
    WriteFile(root / "low/B.h", "#pragma once\n#include \"high/C.h\"\n  #  include \"high/Forward.h\"\n");
    WriteFile(root / "high/C.h", "#pragma once\n#include \"low/A.h\"\n#include <vector>\n#include \"elsewhere/D.h\"\n");
    WriteFile(root / "high/Forward.h", "#pragma once\nclass C;\nclass Gone;\nnamespace N {\nstruct S;\n}\n");
    WriteFile(root / "high/S.h", "#pragma once\nnamespace N {\nstruct S final : Base {};\n}\nclass C {};\n");

    std::istringstream text("# order\nlow\nhigh\nallow low -> high/Forward.h high/Unused.h\nallow low -> x\n"
                            "bad line here\nallow low high/C.h\n");
    const layers::Table table = layers::ReadTable(text);
    EXPECT_EQ(table.order, (std::vector<std::string>{"low", "high"}));
    EXPECT_EQ(table.errors, (std::vector<std::string>{"line 6: bad line here", "line 7: allow low high/C.h"}));

    const layers::Result result = layers::CheckIncludes(root, table);
    EXPECT_EQ(result.violations, (std::vector<std::string>{"high/C.h:4: elsewhere/D.h (a folder the table does not list)",
                                                           "low/B.h:2: high/C.h"}));
    EXPECT_EQ(result.unusedAllowances, (std::vector<std::string>{"low -> high/Unused.h", "low -> x"}));

    EXPECT_EQ(layers::CheckForwardHeaders(root), (std::vector<std::string>{"high/Forward.h: Gone"}));
    fs::remove_all(root);
}
