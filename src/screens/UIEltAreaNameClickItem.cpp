/*
 * Turns a click on a printed name into a posted request on the dialog that shows it, using the
 * text stored when the item was made.
 */
#include "screens/UIEltAreaNameClickItem.h"

#include "app/ZORInterface.h"
#include "screens/UIDlgRoomNames.h"

UIEltAreaNameClickItem::UIEltAreaNameClickItem(CUIDlgRoomNames* pPage, CUIEltObject* pElement, const CRect& rcPixels,
                                               const CString& strAreaName)
    : UIEltClickItem(pPage, pElement, rcPixels)
    , m_pDialog(pPage)
    , m_strAreaName(strAreaName)
{
}

void UIEltAreaNameClickItem::m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping&, const CPoint&)
{
    // Another kind of interface casts to null, and the name is then posted with a null app.
    auto* pCentral = dynamic_cast<CZORInterface*>(pInterface);
    m_pDialog->m_PostName(pCentral != nullptr ? pCentral->m_GetApp() : nullptr, m_strAreaName);
}
