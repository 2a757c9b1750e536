#pragma once

// The list of interface pictures (src/ui/pictures/pictures.txt): one line a
// picture, in pack order, "name WIDTHxHEIGHT source...". A source is
//   svg FILE                    an SVG file of the picture folder's svg/
//   item PAGE/ELEMENT key=value...   a palette entry, drawn from the item's
//                               own display list (kind, sub, symbol, flags,
//                               the properties the palette hands over, and
//                               for the picture mirror=1, accent=RRGGBB and
//                               width, depth, breast in millimetres)
//   tile                        a plain placeholder tile
// Blank lines and lines starting with "#" are skipped; a value holding a
// blank is written in double quotes.

#include <map>
#include <string>
#include <vector>

struct PictureEntry {
    std::string m_strName;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::string m_strSource; // "svg", "item" or "tile"
    std::string m_strFile;   // svg: the file; item: "page/element"
    std::map<std::string, std::string> m_Fields;
    int m_nLine = 0;

    // The field's value, or the default when the entry has none.
    std::string m_Get(const std::string& key, const std::string& strDefault = std::string()) const;
    int m_GetInt(const std::string& key, int nDefault) const;
};

// Reads the list; on a malformed line answers false with the line number
// and the reason in strError.
bool ReadPictureList(const std::string& text, std::vector<PictureEntry>& entries, std::string& strError);
