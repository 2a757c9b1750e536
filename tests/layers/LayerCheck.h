#pragma once

// Reads the folder order of src/layers.txt and checks the #include lines of a
// source tree against it, and that every Forward.h declares only classes that
// its folder defines.

#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

struct Table {
    // Folders, lowest first.
    std::vector<std::string> order;
    // Per folder, the headers it may include against the order ("x/*" is a
    // whole folder).
    std::map<std::string, std::vector<std::string>> allowed;
    // Lines that could not be read; an empty list when the table is sound.
    std::vector<std::string> errors;
};

Table ReadTable(std::istream& in);

struct Result {
    // "file:line: text" for each include against the order.
    std::vector<std::string> violations;
    // "folder -> header" allowances that no include uses.
    std::vector<std::string> unusedAllowances;
};

Result CheckIncludes(const std::filesystem::path& srcRoot, const Table& table);

// "folder/Forward.h: Name" for each forward declaration whose class the
// folder does not define.
std::vector<std::string> CheckForwardHeaders(const std::filesystem::path& srcRoot);

} // namespace layers
