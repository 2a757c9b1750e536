#include "roomcreator/RCChosenCorner.h"

#include "roomcreator/RCTextValues.h"

#include "foundation/Json.h"

#include <memory>
#include <string>

namespace {

CString Number(int n) { return CString(std::to_wstring(n)); }

} // namespace

CString CRCChosenCorner::m_ToText() const
{
    CString s;
    s += L"corner:'";
    s += m_ptCorner.m_ToString();
    s += L"', inner:'";
    s += m_ptInner.m_ToString();
    s += L"', outer:'";
    s += m_ptOuter.m_ToString();
    s += L"', orig:'";
    s += m_ptOrig.m_ToString();
    s += L"', method:";
    s += Number(m_nMethod);
    s += L", usertyped:";
    s += RCText::FormatFlag(m_bUserTyped);
    s += L", usersize:";
    s += Number(m_nUserSize);
    s += L", temp:";
    s += RCText::FormatFlag(m_bTemp);
    s += L", pot:";
    s += RCText::FormatFlag(m_bPot);
    if (!m_vSnappedTo.m_IsZero()) {
        s += L", snappedto:'";
        s += m_vSnappedTo.m_ToString();
        s += L"'";
    }
    return s;
}

bool CRCChosenCorner::m_ReadFromJson(const CJsonNode& node)
{
    CRCChosenCorner read(*this);
    for (const auto& pChild : node.m_Children) {
        if (!RCText::IsLeaf(*pChild))
            return false;
        const CString& key = pChild->m_strName;
        const CString& value = pChild->m_strValue;
        bool bOk = false;
        if (key == L"corner")
            bOk = RCText::ReadPoint(value, read.m_ptCorner);
        else if (key == L"inner")
            bOk = RCText::ReadPoint(value, read.m_ptInner);
        // The corner update works the outer points out again; reading the
        // key keeps the text's value until then.
        else if (key == L"outer")
            bOk = RCText::ReadPoint(value, read.m_ptOuter);
        else if (key == L"orig")
            bOk = RCText::ReadPoint(value, read.m_ptOrig);
        else if (key == L"method")
            bOk = RCText::ReadInt(value, 0, 10, read.m_nMethod);
        else if (key == L"usersize")
            bOk = RCText::ReadInt(value, -RCText::kMaxCoordinate, RCText::kMaxCoordinate, read.m_nUserSize);
        else if (key == L"usertyped")
            bOk = RCText::ReadFlag(value, read.m_bUserTyped);
        else if (key == L"temp")
            bOk = RCText::ReadFlag(value, read.m_bTemp);
        else if (key == L"pot")
            bOk = RCText::ReadFlag(value, read.m_bPot);
        else if (key == L"snappedto")
            bOk = RCText::ReadVector(value, read.m_vSnappedTo);
        if (!bOk)
            return false;
    }
    *this = read;
    return true;
}

bool CRCChosenCorner::m_ReadFromText(const CString& text)
{
    const std::unique_ptr<CJsonNode> pObject = RCText::ParseCornerText(text);
    return pObject != nullptr && m_ReadFromJson(*pObject);
}
