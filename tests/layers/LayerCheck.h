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

// An include between two folders of the order.
struct Include {
    std::string from;
    std::string to;
    // "file:line: header"
    std::string where;
};

struct Result {
    // "file:line: text" for each include against the order.
    std::vector<std::string> violations;
    // "folder -> header" allowances that no include uses.
    std::vector<std::string> unusedAllowances;
    // Every include into a higher folder, allowed or not.
    std::vector<Include> upward;
    // "lower <-> higher" for each two folders that include each other.
    std::vector<std::string> mutualPairs;
};

// The folder of the order a path lies in: the longest entry that is the
// path's leading folders ("platform/gtk" for "platform/gtk/Window.h"), else
// the path's first folder; empty for a path without one.
std::string FolderOf(const std::string& path, const std::vector<std::string>& order);

Result CheckIncludes(const std::filesystem::path& srcRoot, const Table& table);

// "folder/Forward.h: Name" for each forward declaration whose class the
// folder does not define.
std::vector<std::string> CheckForwardHeaders(const std::filesystem::path& srcRoot);

} // namespace layers
