#pragma once

// The click item of a printed room name in the room-names dialog: a click
// posts the naming of the dialog's area with the link's text. The click
// itself changes nothing.

#include "ui/UIEltClickItem.h"

#include "foundation/CString.h"

class CUIDlgRoomNames;

class UIEltAreaNameClickItem : public UIEltClickItem {
public:
    UIEltAreaNameClickItem(CUIDlgRoomNames* pPage, CUIEltObject* pElement, const CRect& rcPixels,
                           const CString& strAreaName);

    void m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override;
    const CString& m_GetAreaName() const { return m_strAreaName; }

private:
    CUIDlgRoomNames* m_pDialog;
    CString m_strAreaName;
};
