#pragma once

// The symbol-name list: the application's ordered list of the 77 symbol
// names, each entry holding the symbol made for its name once, when the
// list is filled. Items cache the index of their symbol's entry; the editing
// code reads an entry's default sizes, placement flags and size-settled
// flag. Also the factory that makes a symbol from its name.

#include "drawing/CustomMetaDraw.h"
#include "foundation/CString.h"

#include "drawing/Forward.h"

#include <memory>
#include <vector>

class CZORSymbolBase {
public:
    CZORSymbolBase() = default;
    virtual ~CZORSymbolBase();

    CZORSymbolBase(const CZORSymbolBase&) = delete;
    CZORSymbolBase& operator=(const CZORSymbolBase&) = delete;

    CString m_GetName() const { return m_strName; }

protected:
    CString m_strName;
};

class CZORSymbol : public CZORSymbolBase {
public:
    CZORSymbol() = default;
    ~CZORSymbol() override;

    // Stores the name and replaces the drawing by a new one made for it
    // (none for a name no symbol has).
    void m_SetName(const CString& strName);
    // Set by the editing code once an item of this symbol was built without
    // the symbol changing both its width and depth; it only goes to 1.
    bool m_IsSizeSettled() const { return m_bSizeSettled != 0; }
    void m_SetSizeSettled(int n) { m_bSizeSettled = n; }
    // These forward to the drawing; an entry without one answers false and 0.
    bool m_IsFixedWidth() const;
    bool m_IsFixedDepth() const;
    bool m_IsOnWall() const;
    int m_GetDefaultWidth() const;
    int m_GetDefaultDepth() const;
    const CCustomMetaDraw* m_GetDrawing() const { return m_pDrawing.get(); }

private:
    int m_bSizeSettled = 0;
    std::unique_ptr<CCustomMetaDraw> m_pDrawing;
};

// ---- the factory ----

// A new symbol of the class named exactly (case counts) by the name; none
// for an empty or unknown name. The table of names and classes is in
// drawing/symbols/SymbolTable.cpp.
std::unique_ptr<CCustomMetaDraw> CreateSymbolFromName(const CString& strName);
// The entry point every caller uses.
std::unique_ptr<CCustomMetaDraw> CreateSymbolByName(const CString& strName);

// ---- the symbol-name list ----

// Appends an entry and gives it the name.
void AddSymbol(CZORSymbolList& list, const CString& strName);
// Appends the 77 names in their fixed order.
void FillSymbolNames(CZORSymbolList& list);
// The index of the first entry whose name equals the name ignoring case, or -1.
int FindSymbolIndex(const CZORSymbolList& list, const CString& strName);
// The entry at the index; null outside the list.
CZORSymbol* GetSymbolAt(const CZORSymbolList& list, int nIndex);
int GetSymbolCount(const CZORSymbolList& list);
