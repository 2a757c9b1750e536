#pragma once

// The page descriptions built into the program: the UTF-8 bytes of each
// page file under its page name (the file's path below the pages folder
// without ".xaml"), as the build's embedding script writes them.

#include "foundation/CString.h"

#include <cstddef>
#include <map>

struct EmbeddedPage {
    const wchar_t* m_pszName;
    const unsigned char* m_pBytes;
    size_t m_nSize;
};

extern const EmbeddedPage kEmbeddedPages[];
extern const size_t kEmbeddedPagesCount;

// Enters each page under its name, decoded from UTF-8 (a byte-order mark is
// kept as U+FEFF), without replacing a text already there. A page whose
// bytes are not UTF-8 is left out.
void InsertEmbeddedPages(std::map<CString, CString>& table, const EmbeddedPage* pPages, size_t nCount);
