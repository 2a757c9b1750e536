#pragma once

// A read-only tree of named text values read from small JSON texts (the
// plan's options block, web-page command arguments, room and floor
// options). Every value stays text; consumers convert it on lookup.

#include "foundation/CString.h"

#include <cstddef>
#include <memory>
#include <vector>

class CJsonNode {
public:
    CJsonNode() = default;
    CJsonNode(const CJsonNode&) = delete;
    CJsonNode& operator=(const CJsonNode&) = delete;

    CString m_strName;  // empty for array elements and for the root
    CString m_strValue; // a leaf's text as written; empty for nodes with children
    int m_bIsArray = 0; // 1 when the children are the elements of an array
    std::vector<std::unique_ptr<CJsonNode>> m_Children;
};

// Fills the tree under root from text. Never fails: malformed text gives a
// tree of whatever pieces it splits into. A top-level array replaces root by
// an array node holding the elements.
void ParseJsonText(std::unique_ptr<CJsonNode>& root, const CString& text);

// The same, adding to nVisited every character the reader reads or writes
// on its way: its work, which grows in proportion to the text's length
// whatever the text's shape.
void ParseJsonText(std::unique_ptr<CJsonNode>& root, const CString& text, size_t& nVisited);

// The value of the first direct child with exactly this name; empty when
// there is none.
CString FindJsonChild(const CJsonNode& node, const CString& name);

// The first such child's value as an integer; 0 when there is none or it is
// not an integer.
int FindJsonChildInt(const CJsonNode& node, const CString& name);
