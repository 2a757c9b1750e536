/*
 * Turns the text of the picture list into PictureEntry records. ReadPictureList takes one line at
 * a time, has SplitWords cut it up, checks the name for repeats and the size with ParseSize, and
 * puts the key=value words into the entry's map. Values stay text there until m_Get or m_GetInt is
 * asked for one. Reading stops at the first malformed line, and the entries read before it stay in
 * the caller's vector.
 */
#include "platform/picturepack/PictureList.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace {

// Splits a line at blanks; a double-quoted part may hold blanks (the quotes
// are dropped).
bool SplitWords(const std::string& line, std::vector<std::string>& words)
{
    std::string word;
    bool bInWord = false, bQuoted = false;
    for (char c : line) {
        if (c == '"') {
            bQuoted = !bQuoted;
            // A quote alone starts a word, so "" gives an empty word instead of none. Quotes may
            // also open inside a word: symbol="a b" becomes the single word symbol=a b.
            bInWord = true;
        } else if ((c == ' ' || c == '\t') && !bQuoted) {
            if (bInWord)
                words.push_back(word);
            word.clear();
            bInWord = false;
        } else {
            word += c;
            bInWord = true;
        }
    }
    if (bInWord)
        words.push_back(word);
    return !bQuoted;
}

bool ParseSize(const std::string& text, int& nWidth, int& nHeight)
{
    char x = 0;
    char rest = 0;
    // The last %c catches trailing text: "32x24" converts three items and passes, "32x24px"
    // converts four and is refused.
    return std::sscanf(text.c_str(), "%d%c%d%c", &nWidth, &x, &nHeight, &rest) == 3 && x == 'x' && nWidth > 0 &&
           nHeight > 0 && nWidth <= 1024 && nHeight <= 1024;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

std::string PictureEntry::m_Get(const std::string& key, const std::string& strDefault) const
{
    const auto it = m_Fields.find(key);
    return it == m_Fields.end() ? strDefault : it->second;
}

int PictureEntry::m_GetInt(const std::string& key, int nDefault) const
{
    const auto it = m_Fields.find(key);
    // The default serves a missing field only; a value that does not start with a number gives 0
    // from atoi.
    return it == m_Fields.end() ? nDefault : std::atoi(it->second.c_str());
}

bool ReadPictureList(const std::string& text, std::vector<PictureEntry>& entries, std::string& strError)
{
    std::istringstream in(text);
    std::string line;
    std::set<std::string> names;
    int nLine = 0;
    const auto fail = [&](const std::string& reason) {
        strError = "line " + std::to_string(nLine) + ": " + reason;
        return false;
    };
    while (std::getline(in, line)) {
        ++nLine;
        // getline removes only the newline, so with CRLF line ends the carriage return would
        // become part of the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> words;
        if (!SplitWords(line, words))
            return fail("unclosed quote");
        // The test for no words must come first, as words[0] does not exist on a blank line.
        // Quotes have been checked by now, so a comment line needs them in pairs too.
        if (words.empty() || words[0][0] == '#')
            continue;
        if (words.size() < 3)
            return fail("expected a name, a size and a source");
        PictureEntry entry;
        entry.m_nLine = nLine;
        entry.m_strName = words[0];
        // Names that differ only in the case of ASCII letters count as the same; the entry keeps
        // its own spelling.
        if (!names.insert(Lower(entry.m_strName)).second)
            return fail("\"" + entry.m_strName + "\" is listed twice");
        if (!ParseSize(words[1], entry.m_nWidth, entry.m_nHeight))
            return fail("bad size \"" + words[1] + "\"");
        entry.m_strSource = words[2];
        size_t nNext = 3;
        if (entry.m_strSource == "svg" || entry.m_strSource == "item") {
            if (words.size() < 4)
                return fail("the source needs a file or a palette entry");
            entry.m_strFile = words[3];
            nNext = 4;
        } else if (entry.m_strSource != "tile") {
            return fail("unknown source \"" + entry.m_strSource + "\"");
        }
        for (size_t i = nNext; i < words.size(); ++i) {
            // Only the first "=" divides, so a=b=c gives key a the value b=c. An empty key is
            // refused, an empty value is not, and a repeated key keeps its last value.
            const size_t nEquals = words[i].find('=');
            if (nEquals == std::string::npos || nEquals == 0)
                return fail("expected key=value, found \"" + words[i] + "\"");
            entry.m_Fields[words[i].substr(0, nEquals)] = words[i].substr(nEquals + 1);
        }
        entries.push_back(std::move(entry));
    }
    return true;
}
