// The plan's title, made from the property address.

#include "documents/ZORDataEdit.h"

#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "model/PlanInterface.h"

CString CZORData_Edit::m_MakeTitle()
{
    const CString address = Text::m_TidyLineBreaks(m_GetAddress());
    m_SetAddress(address);
    if (address.IsEmpty() || address == L"(Untitled)")
        return CString();
    return FileSystem::m_MakeValidFileName(address);
}

void CZORData_Edit::m_ApplyAddressAsTitle()
{
    m_SetFileName(m_MakeTitle());
    if (m_pInterface) {
        m_pInterface->m_OnAddressChanged();
        m_pInterface->m_RedrawOverlays();
    }
}
