/*
 * Turns a corner into a text of key and value pairs and reads such pairs back. Both readers end in
 * the same JSON routine, which fills a copy and takes it over only when every pair was accepted.
 * Thickness and the derived inner and outer lines are not part of the text.
 */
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
    // A zero vector means no snapping and is left out; the reader then has no key for it and
    // leaves the vector as it was.
    if (!m_vSnappedTo.m_IsZero()) {
        s += L", snappedto:'";
        s += m_vSnappedTo.m_ToString();
        s += L"'";
    }
    return s;
}

bool CRCChosenCorner::m_ReadFromJson(const CJsonNode& node)
{
    constexpr int kMax = RCText::kMaxCoordinate;
    // Work on a copy, so a bad value halfway through cannot leave this corner half changed.
    CRCChosenCorner read(*this);
    const bool bRead = RCText::ReadPairs(node, [&read](const CString& key, const CString& value) {
        if (key == L"corner")
            return RCText::ReadPoint(value, read.m_ptCorner);
        if (key == L"inner")
            return RCText::ReadPoint(value, read.m_ptInner);
        // The corner update works the outer points out again; reading the
        // key keeps the text's value until then.
        if (key == L"outer")
            return RCText::ReadPoint(value, read.m_ptOuter);
        if (key == L"orig")
            return RCText::ReadPoint(value, read.m_ptOrig);
        if (key == L"method")
            return RCText::ReadInt(value, 0, 10, read.m_nMethod);
        if (key == L"usersize")
            return RCText::ReadInt(value, -kMax, kMax, read.m_nUserSize);
        if (key == L"usertyped")
            return RCText::ReadFlag(value, read.m_bUserTyped);
        if (key == L"temp")
            return RCText::ReadFlag(value, read.m_bTemp);
        if (key == L"pot")
            return RCText::ReadFlag(value, read.m_bPot);
        if (key == L"snappedto")
            return RCText::ReadVector(value, read.m_vSnappedTo);
        // An unknown key is refused in the same way as an unreadable value.
        return false;
    });
    if (bRead)
        *this = read;
    return bRead;
}

bool CRCChosenCorner::m_ReadFromText(const CString& text)
{
    // Text that gives no object returns false before the corner is touched.
    const std::unique_ptr<CJsonNode> pObject = RCText::ParseCornerText(text);
    return pObject != nullptr && m_ReadFromJson(*pObject);
}
