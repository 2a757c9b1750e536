/*
 * Checks a source tree against a table of folders listed lowest first. ReadTable parses the table,
 * and CheckIncludes then maps each source file and each quoted include to a folder through
 * FolderOf and compares their positions in the order. CheckForwardHeaders needs no table: it
 * compares the declarations in each Forward.h with the class definitions found in the headers
 * beneath the same folder. Findings are returned as text or records, so the caller decides what
 * counts as a failure.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {

namespace {

std::string Trim(const std::string& s)
{
    // Carriage returns count as blanks, so a table with CRLF line ends reads the same as one with
    // LF.
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> Words(const std::string& s)
{
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::string FirstComponent(const std::string& path)
{
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool Matches(const std::string& pattern, const std::string& header)
{
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, "/*") == 0)
        return header.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == header;
}

std::vector<fs::path> SourceFiles(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const auto ext = entry.path().extension();
        if (ext == ".h" || ext == ".cpp")
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the reports the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// A file that cannot be opened gives empty text, and so no findings.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

std::string FolderOf(const std::string& path, const std::vector<std::string>& order)
{
    std::string best;
    for (const auto& folder : order) {
        // The size test comes first so that path[folder.size()] is in range, and the slash test
        // stops "platform/gt" from claiming "platform/gtk/Window.h". Being longest wins, whatever
        // the place in the order.
        if (folder.size() > best.size() && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0
            && path[folder.size()] == '/')
            best = folder;
    }
    return best.empty() ? FirstComponent(path) : best;
}

Table ReadTable(std::istream& in)
{
    Table table;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        const auto hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        line = Trim(line);
        if (line.empty())
            continue;
        const auto words = Words(line);
        if (words[0] != "allow") {
            // A folder line is exactly one word and may appear once, since a folder's index is its
            // level.
            if (words.size() != 1 || std::count(table.order.begin(), table.order.end(), words[0]) != 0)
                table.errors.push_back("line " + std::to_string(lineNo) + ": " + line);
            else
                table.order.push_back(words[0]);
            continue;
        }
        // The shortest valid form has four words: allow, the folder, the arrow and one pattern.
        if (words.size() < 4 || words[2] != "->") {
            table.errors.push_back("line " + std::to_string(lineNo) + ": " + line);
            continue;
        }
        // Several allow lines for one folder add up.
        auto& list = table.allowed[words[1]];
        list.insert(list.end(), words.begin() + 3, words.end());
    }
    return table;
}

Result CheckIncludes(const fs::path& srcRoot, const Table& table)
{
    // The index in the order, or -1 for an unlisted folder. Callers must rule out -1 before
    // comparing, as it would rank below every real level.
    auto level = [&](const std::string& folder) -> int {
        const auto it = std::find(table.order.begin(), table.order.end(), folder);
        return it == table.order.end() ? -1 : static_cast<int>(it - table.order.begin());
    };
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");

    Result result;
    std::set<std::pair<std::string, std::string>> used;
    std::set<std::pair<std::string, std::string>> edges;
    for (const auto& file : SourceFiles(srcRoot)) {
        const std::string rel = fs::relative(file, srcRoot).generic_string();
        const std::string from = FolderOf(rel, table.order);
        if (from.empty())
            continue;
        std::istringstream in(ReadFile(file));
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            std::smatch m;
            // The plain text search spares most lines the slower regex.
            if (line.find("include") == std::string::npos || !std::regex_search(line, m, include))
                continue;
            const std::string header = m[1];
            // A header named without a folder is beside the including file.
            if (FirstComponent(header).empty())
                continue;
            const std::string to = FolderOf(header, table.order);
            if (to == from)
                continue;
            const std::string where = rel + ":" + std::to_string(lineNo) + ": ";
            // FolderOf falls back to the first path component, so "../A.h" yields ".." and is
            // reported here unless the table lists that name.
            if (level(from) < 0 || level(to) < 0) {
                result.violations.push_back(where + header + " (a folder the table does not list)");
                continue;
            }
            // Recorded before downward includes are skipped, because finding mutual pairs needs
            // both directions.
            edges.insert({from, to});
            if (level(to) < level(from))
                continue;
            result.upward.push_back({from, to, where + header});
            bool allowed = false;
            if (const auto it = table.allowed.find(from); it != table.allowed.end()) {
                for (const auto& pattern : it->second) {
                    if (Matches(pattern, header)) {
                        used.insert({from, pattern});
                        allowed = true;
                    }
                }
            }
            if (!allowed)
                result.violations.push_back(where + header);
        }
    }
    for (const auto& [from, to] : edges) {
        // The level test reports each pair once, lower folder first.
        if (level(from) < level(to) && edges.count({to, from}) != 0)
            result.mutualPairs.push_back(from + " <-> " + to);
    }
    for (const auto& [folder, patterns] : table.allowed) {
        for (const auto& pattern : patterns) {
            // An allowance that matches only downward includes is also unused, since patterns are
            // tried for upward ones alone.
            if (used.count({folder, pattern}) == 0)
                result.unusedAllowances.push_back(folder + " -> " + pattern);
        }
    }
    return result;
}

std::vector<std::string> CheckForwardHeaders(const fs::path& srcRoot)
{
    static const std::regex declaration(R"re(^\s*(class|struct)\s+(\w+)\s*;)re");
    std::vector<std::string> missing;
    for (const auto& file : SourceFiles(srcRoot)) {
        if (file.filename() != "Forward.h")
            continue;
        const fs::path folder = file.parent_path();
        // The name must be followed by ':' or '{' on the same line, with at most "final" between,
        // so a forward declaration does not count as a definition.
        static const std::regex definition(R"re(\b(class|struct)\s+(\w+)(\s+final)?\s*[:{])re");
        std::set<std::string> defined;
        // The search is recursive, so a class defined in a subfolder's header also counts; one
        // defined in a .cpp does not.
        for (const auto& header : SourceFiles(folder)) {
            if (header.extension() != ".h" || header.filename() == "Forward.h")
                continue;
            std::istringstream text(ReadFile(header));
            for (std::string line; std::getline(text, line);) {
                if (line.find("class") == std::string::npos && line.find("struct") == std::string::npos)
                    continue;
                for (std::sregex_iterator it(line.begin(), line.end(), definition), end; it != end; ++it)
                    defined.insert((*it)[2]);
            }
        }
        std::istringstream in(ReadFile(file));
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (std::regex_search(line, m, declaration) && defined.count(m[2]) == 0)
                missing.push_back(fs::relative(file, srcRoot).generic_string() + ": " + m[2].str());
        }
    }
    return missing;
}

} // namespace layers
