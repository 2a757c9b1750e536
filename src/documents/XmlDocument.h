#pragma once

// The system's own small XML text layer. It finds the first element of a
// name by plain text search (no nesting, comments, CDATA or entities),
// reads attribute lists, writes XML one CR LF line at a time, and carries
// binary data inside element texts as compressed tag buffers.
//
// A compressed tag buffer is an eight-character header and base64: the
// header is the uncompressed length as "%08d" when the data is zlib output,
// or "09999999" when the data is the raw bytes.

#include "foundation/CString.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CXFile;
class CXMemFile;
class MarkupNode;

// Attribute name to value, sorted by name; the first value given for a name
// is kept.
using XmlAttributes = std::map<CString, CString>;

class CXmlDocument {
public:
    // An empty document, to be written.
    CXmlDocument();
    // A document over a text, to be read.
    explicit CXmlDocument(const CString& text);
    ~CXmlDocument();

    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // The text read, or written so far.
    const CString& m_GetText() const { return m_strText; }
    // The failure word of the last tag-buffer decode; empty after a success.
    const CString& m_GetError() const { return m_strError; }
    // The bytes of the last tag-buffer decode.
    const std::vector<unsigned char>& m_GetBuffer() const { return m_Buffer; }

    // ---- the markup tree ----

    // Parses the whole text into the tree (text before the first "<" and
    // after the first top-level element is not read) and answers the number
    // of characters consumed.
    int32_t m_ParseTree();
    // The tree's root; an empty node until the text is parsed.
    MarkupNode& m_GetRootNode();

    // ---- finding elements ----

    // The first element of the name: "<name>" or "<name " (attributes),
    // whichever comes first. A name holding a blank is searched as "<" and
    // the whole given text, and the element's name is the part before the
    // blank. The content runs to the first "</name>" after the opening tag,
    // or to the end of the text; an opening tag ending in "/>" is
    // self-closing and has no content. Answers the position of the "<", or
    // -1 (content and attributes then empty).
    static int m_FindElement(const CString& text, const CString& name, CString& content, CString& attributes);
    // The content of the first element of the name; empty when there is none.
    static CString m_GetTagText(const CString& text, const CString& name);
    CString m_GetElementText(const CString& name) const;

    // ---- attribute lists ----

    // A markup attribute list: name="value" pairs (single quotes allowed).
    // Reading ends at a name that is not followed by "=".
    static void m_ReadAttributes(const CString& text, XmlAttributes& attributes);
    // The looser list inside "Tag" attributes: pairs separated by ";" or
    // blanks, values quoted or not. Answers the number of entries afterwards.
    static int m_ReadTagAttributes(const CString& text, XmlAttributes& attributes);
    // Adds the pair when the name is new; answers whether it was added.
    static bool m_AddAttribute(XmlAttributes& attributes, const CString& name, const CString& value);

    // ---- writing; each call appends one line ending in CR LF ----

    // "<" + tag text + ">": the caller puts any attributes into the tag text.
    void m_OpenElement(const CString& tagText);
    // "</name>": of a tag text with attributes only the name before the
    // first blank is written.
    void m_CloseElement(const CString& name);
    // "<name>value</name>" with "&", "<", ">" and a few special characters
    // written as entities; "<name />" for an empty value. Characters XML 1.0
    // forbids (C0 controls other than tab, LF and CR, lone surrogates,
    // U+FFFE, U+FFFF) are dropped from the value first.
    void m_WriteElement(const CString& name, const CString& value);
    void m_WriteElementInt(const CString& name, int value);

    // ---- compressed tag buffers ----

    // Compressed when asked and the length fits the header (at most
    // 9,999,998 bytes); otherwise, or when compression fails, raw.
    static CString m_Buffer2Tag(const unsigned char* bytes, size_t length, bool bCompress);
    // The whole content of a file or memory file, compressed.
    static CString m_File2Tag(CXFile& file);
    // The whole file at the path; empty when it cannot be opened.
    static CString m_Path2Tag(const CString& path, bool bCompress);
    // Decodes the tag buffer inside the first element of the name (an empty
    // name takes the whole text) into this document's byte buffer. Answers
    // the number of bytes, or 0 with the failure word in m_GetError.
    size_t m_Tag2Buffer(const CString& name);
    // Decodes as m_Tag2Buffer and makes the bytes the memory file's whole
    // content, ready to be read from the start. False, with the file left as
    // it was, when no bytes came out.
    bool m_Tag2File(CXMemFile& file, const CString& name);

private:
    void m_AppendLine(const CString& line);
    size_t m_Fail(const wchar_t* word);

    CString m_strError;
    CString m_strText;
    std::vector<unsigned char> m_Buffer;
    std::unique_ptr<MarkupNode> m_pTree;
};

// The same class where an empty document is made to be written.
using CXmlWriter = CXmlDocument;
