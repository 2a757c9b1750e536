// The plan's title, made from the property address.

#include "documents/ZORDataEdit.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "model/PlanInterface.h"

// Stores the tidied address back in the document first, so making the title changes the plan's
// data, while m_TitleOfAddress only reads it.
CString CZORData_Edit::m_MakeTitle()
{
    m_SetAddress(Text::m_TidyLineBreaks(m_GetAddress()));
    return m_TitleOfAddress();
}

CString CZORData_Edit::m_TitleOfAddress() const
{
    const CString address = Text::m_TidyLineBreaks(m_GetAddress());
    if (address.IsEmpty() || address == L"(Untitled)")
        return CString();
    return FileSystem::m_MakeValidFileName(address);
}

void CZORData_Edit::m_ApplyAddressAsTitle()
{
    // An empty or "(Untitled)" address gives an empty file name, set before the interface is told.
    m_SetFileName(m_MakeTitle());
    if (m_pInterface) {
        m_pInterface->m_OnAddressChanged();
        m_pInterface->m_RedrawOverlays();
    }
}
