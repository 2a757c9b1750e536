/*
 * Turns key presses into one text entry and reads that entry back as millimetres on demand, with 0
 * standing for no usable length. m_OnKeyboard maps a keyboard event to a key name, and m_OnKey
 * edits the entry, hands Enter to the concrete pad or marks the pad inactive. An inactive pad
 * stops drawing at once, but its close is posted to run later and checks the pad's serial number
 * first. Drawing works from the same entry and keeps the key page's geometry from the first draw
 * that finds the page's elements.
 */
#include "menus/NumberPad.h"

#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "foundation/KeyboardState.h"
#include "foundation/Text.h"
#include "geometry/DPoint.h"
#include "model/ZORData.h"
#include "ui/UIEltObject.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The plan open in the interface, as a posted key's work finds it.
CString PlanIdentifier(CZORInterface* pInterface)
{
    const CZORData* pData = pInterface->m_GetData();
    return pData != nullptr ? pData->m_GetDocumentIdentifier() : CString();
}

// The connector's colour and how far its ends leave their points.
constexpr int kConnectorColour = 0x857066;
constexpr double kConnectorReach = 100.0;
// The typed text in the key page's size box.
constexpr float kSizeBoxFontSize = 18.0f;
// More digits than this cannot give a length the pad accepts.
constexpr int kMaxDigits = 9;

// Only ASCII digits count, so c - L'0' in the readers lies between 0 and 9.
bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// The limits are tested in 64 bits before the cast, so an oversized reading cannot wrap into the
// accepted range. As the minimum is 1, a result of 0 can stand for a refused length.
int InRange(int64_t nMM)
{
    return nMM >= CNumberPad::kMinimumValue && nMM <= CNumberPad::kMaximumValue ? static_cast<int>(nMM) : 0;
}

// A decimal number as whole units and a fraction of nScale digits; false
// for an empty or unreadable text (a second ".", any other character).
bool ReadDecimal(const CString& strText, int nScale, int64_t& nWhole, int64_t& nFraction)
{
    nWhole = 0;
    nFraction = 0;
    int nWholeDigits = 0;
    int nFractionDigits = 0;
    bool bFractionSeen = false;
    bool bPoint = false;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const wchar_t c = strText[static_cast<size_t>(i)];
        if (c == L'.') {
            if (bPoint)
                return false;
            bPoint = true;
        } else if (!IsDigit(c)) {
            return false;
        } else if (!bPoint) {
            // Leading zeros count too. With nine digits at most, ReadFeet's integer product stays
            // near 3.05e18, below the int64_t limit of about 9.22e18; a tenth digit could overflow
            // it.
            if (++nWholeDigits > kMaxDigits)
                return false;
            nWhole = nWhole * 10 + (c - L'0');
        } else {
            bFractionSeen = true;
            // Digits beyond the scale are dropped.
            if (nFractionDigits < nScale) {
                nFraction = nFraction * 10 + (c - L'0');
                ++nFractionDigits;
            }
        }
    }
    // Pads a short fraction to the full scale: at scale 3, "1.5" gives whole 1 and fraction 500,
    // while "2.3456" gives 2 and 345.
    for (; nFractionDigits < nScale; ++nFractionDigits)
        nFraction *= 10;
    // A digit on either side of the point is enough: "5." and ".5" are read, "." alone is refused.
    return nWholeDigits > 0 || bFractionSeen;
}

CDPoint ToD(const CPoint& pt)
{
    return CDPoint(pt.x, pt.y);
}

} // namespace

CNumberPad::CNumberPad(CZORInterface* pInterface) : m_pInterface(pInterface) {}

void CNumberPad::m_OnCancel(CZORInterface* /*pInterface*/)
{
    // Sets the flag and leaves the closing to m_OnKey, which posts it when it finds the pad
    // inactive.
    m_bActive = false;
}

bool CNumberPad::m_IsFeet() const
{
    return m_pInterface != nullptr && !m_pInterface->m_IsMetric();
}

// ---- values ----

int CNumberPad::ReadMetres(const CString& strText)
{
    int64_t nWhole = 0;
    int64_t nFraction = 0;
    if (!ReadDecimal(strText, 3, nWhole, nFraction))
        return 0;
    return InRange(nWhole * 1000 + nFraction);
}

int CNumberPad::ReadFeet(const CString& strText)
{
    const int nMark = strText.Find(L'\'');
    CString strFeet = strText;
    CString strInches;
    if (nMark >= 0) {
        strFeet = strText.Mid(0, static_cast<size_t>(nMark));
        strInches = strText.Mid(static_cast<size_t>(nMark) + 1);
        if (strInches.Find(L'\'') >= 0)
            return 0;
        // A second mark is refused before this cut. Anything past two characters is dropped
        // unread, so "5'115" counts as 5'11.
        strInches = strInches.Mid(0, 2);
    }
    // Feet to six decimals, inches whole: exact in integers.
    constexpr int kScale = 6;
    constexpr int64_t kUnit = 1000000;
    int64_t nWhole = 0;
    int64_t nFraction = 0;
    // Feet may be left out when inches follow: "'6" is read as six inches, while an empty text or
    // a lone mark gives 0.
    if (strFeet.IsEmpty() ? strInches.IsEmpty() : !ReadDecimal(strFeet, kScale, nWhole, nFraction))
        return 0;
    int64_t nInches = 0;
    for (int i = 0; i < strInches.GetLength(); ++i) {
        const wchar_t c = strInches[static_cast<size_t>(i)];
        if (!IsDigit(c))
            return 0;
        nInches = nInches * 10 + (c - L'0');
    }
    // 12 to 99 become 11 rather than carrying into the feet.
    if (nInches > 11)
        nInches = 11;
    // (inches + 12 feet) x 25.4, truncated.
    const int64_t nTenthsOfMM = (nInches * kUnit + 12 * (nWhole * kUnit + nFraction)) * 254;
    // The product is in tenths of a millimetre times kUnit, hence the divisor. "5'7" is 67 inches:
    // 67,000,000 x 254 = 17,018,000,000, which divided by 10,000,000 gives 1701 mm.
    return InRange(nTenthsOfMM / (10 * kUnit));
}

int CNumberPad::m_GetValue() const
{
    // Read afresh on each call in the unit now in use, so switching units changes what the same
    // entry means: "2" is 2000 mm in metres and 609 mm in feet.
    return m_IsFeet() ? ReadFeet(m_strEntry) : ReadMetres(m_strEntry);
}

bool CNumberPad::m_IsEmptyOrZeroEntry() const
{
    int nPoints = 0;
    int nFeetMarks = 0;
    for (int i = 0; i < m_strEntry.GetLength(); ++i) {
        const wchar_t c = m_strEntry[static_cast<size_t>(i)];
        if (c == L'.')
            ++nPoints;
        else if (c == L'\'')
            ++nFeetMarks;
        else if (c != L'0')
            return false;
    }
    // "0.00" and "0'0" pass, as does an empty entry; "0.0." does not.
    return nPoints <= 1 && nFeetMarks <= 1;
}

// ---- keys ----

void CNumberPad::m_OnKey(const CString& strName)
{
    int nAfter = 0;
    // Copied to a local because m_OnEnter may destroy this pad, and the check after it must not
    // read a member.
    CZORInterface* pInterface = m_pInterface;
    if (strName == L"." && m_IsFeet()) {
        m_strEntry += CString(L"'");
    } else if (strName.GetLength() == 1 && (IsDigit(strName[0U]) || strName[0U] == L'.')) {
        m_strEntry += strName;
    } else if (strName == L"Backspace") {
        if (!m_strEntry.IsEmpty())
            m_strEntry = m_strEntry.Mid(0, static_cast<size_t>(m_strEntry.GetLength() - 1));
        // With the room creator open, deleting the last character also cancels the pad.
        if (m_strEntry.IsEmpty() && pInterface->m_HasRoomCreator())
            m_OnCancel(pInterface);
    } else if (strName == L"Esc") {
        m_OnCancel(pInterface);
    } else if (strName == L"Enter") {
        // An entry the pad cannot read changes nothing: it closes as Esc.
        // A pad may take an empty or zero entry as confirming its value.
        if (m_GetValue() > 0 || (m_ConfirmsCurrentValueOnEmptyEnter() && m_IsEmptyOrZeroEntry())) {
            CZORData* pData = pInterface->m_GetData();
            nAfter = m_OnEnter(pInterface, pInterface->m_GetMapping(), 0,
                               pData ? pData->m_GetInternalWallThickness() : 0);
            // Enter may have replaced or closed the pad: this one is gone.
            if (pInterface->m_GetMenu() != this)
                return;
        }
        m_OnCancel(pInterface);
    } else if (strName == L"m" || strName == L"f") {
        // True when the key names the unit not in use: "m" while in feet, "f" while in metres. The
        // other two cases leave the units alone.
        if (m_IsFeet() == (strName == L"m")) {
            CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
            if (pApp)
                // Only on the plan the key was typed for.
                pApp->m_PostAction(WeakHandle(pInterface), [pInterface, strPlan = PlanIdentifier(pInterface)] {
                    if (PlanIdentifier(pInterface) == strPlan)
                        pInterface->m_ToggleUnits();
                });
        }
    }
    pInterface->m_RedrawAll();
    // nAfter is still 0 here unless Enter reached m_OnEnter, so a cancelled pad asks for nothing
    // more after closing.
    if (!m_bActive) {
        if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
            // Closes this pad only: one opened in its place meanwhile stays.
            pApp->m_PostAction(WeakHandle(pInterface), [pInterface, nAfter, nSerial = m_GetPadSerial()] {
                // Compares serial numbers, not addresses, because the pad that posted this may no
                // longer exist when it runs.
                const CNumberPadBase* pOpen = pInterface->m_GetMenu();
                if (pOpen == nullptr || pOpen->m_GetPadSerial() == nSerial)
                    pInterface->m_CloseMenuAfterNumPad(nAfter);
            });
    }
}

bool CNumberPad::m_IsEmptyInRoomCreator() const
{
    return m_strEntry.IsEmpty() && m_pInterface != nullptr && m_pInterface->m_HasRoomCreator();
}

bool CNumberPad::m_OnKeyboard(CZORInterface* pInterface, const Quorin::KeyboardState& key)
{
    // An empty name means the key is not the pad's, and the event is reported as unhandled. A
    // typed "'" falls in that group; the feet mark comes from the point key.
    CString strName;
    const char16_t c = key.m_GetChar();
    if (c >= u'0' && c <= u'9')
        strName = CString(std::wstring(1, static_cast<wchar_t>(c)).c_str());
    else if (c == u'.')
        strName = CString(L".");
    else if (c == u'm' || c == u'M')
        strName = CString(L"m");
    else if (c == u'f' || c == u'F')
        strName = CString(L"f");
    else if (c == 0) {
        // With nothing typed these keys are the room creator's.
        const bool bCreatorKeys = m_strEntry.IsEmpty() && pInterface != nullptr && pInterface->m_HasRoomCreator();
        if (key.m_GetKey() == Quorin::KeyboardState::kEnter && !bCreatorKeys)
            strName = CString(L"Enter");
        else if (key.m_GetKey() == Quorin::KeyboardState::kEscape && !bCreatorKeys)
            strName = CString(L"Esc");
        else if (key.m_GetKey() == Quorin::KeyboardState::kBackspace && !bCreatorKeys)
            strName = CString(L"Backspace");
    }
    if (strName.IsEmpty())
        return false;
    m_OnKey(strName);
    return true;
}

// ---- page geometry and drawing ----

void CNumberPad::m_LayoutFromRects(const CRect& rcGrid, const CRect& rcSizeBox)
{
    // A size box already stored blocks a second reading. m_ResetPageLayout empties it, and the
    // next draw then measures the page again.
    if (!m_rcSizeBox.IsRectNull())
        return;
    m_ptKeys = CPoint(rcGrid.left, (rcGrid.top + rcGrid.bottom) / 2);
    m_rcSizeBox = rcSizeBox;
}

void CNumberPad::m_LayoutFromPage()
{
    CUIRootBase* pRoot = m_pInterface->m_GetUIRoot();
    CUIEltObject* pGrid = pRoot ? pRoot->m_FindExtraToolbarElement(CString(L"numpad_grid")) : nullptr;
    CUIEltObject* pBox = pRoot ? pRoot->m_FindExtraToolbarElement(CString(L"numpad_sizebox")) : nullptr;
    // Until both elements are found nothing is stored, so each draw tries again.
    if (pGrid != nullptr && pBox != nullptr)
        m_LayoutFromRects(pGrid->m_GetRect(), pBox->m_GetRect());
}

void CNumberPad::m_DrawConnector(CZORDrawing& drawing, const CRect& rcTarget)
{
    const CMVector d = m_GetTargetDirection();
    const CPoint ptCentre = rcTarget.CenterPoint();
    CDPoint p0;
    CDPoint p1;
    // A mostly horizontal target is left from the middle of its bottom edge, any other from the
    // side nearer the keys. The default direction (0, 0) takes the side branch.
    if (std::abs(d.x) > std::abs(d.y)) {
        p0 = CDPoint(ptCentre.x, rcTarget.bottom);
        p1 = CDPoint(p0.x, p0.y + kConnectorReach);
    } else if (m_ptKeys.x > ptCentre.x) {
        p0 = CDPoint(rcTarget.right, ptCentre.y);
        p1 = CDPoint(p0.x + kConnectorReach, p0.y);
    } else {
        p0 = CDPoint(rcTarget.left, ptCentre.y);
        p1 = CDPoint(p0.x - kConnectorReach, p0.y);
    }
    const CDPoint p3 = ToD(m_ptKeys);
    drawing.m_SetPenColour(kConnectorColour);
    // The curve reaches the keys from the left. With a target whose right edge is at x 340 and
    // middle at y 200, and keys at (700, 400), the points are (340, 200), (440, 200), (600, 400)
    // and (700, 400).
    drawing.m_Bezier(p0, p1, CDPoint(p3.x - kConnectorReach, p3.y), p3);
}

void CNumberPad::m_Draw(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer)
{
    if (!m_bActive)
        return;
    m_LayoutFromPage();
    const CRect rcTarget = m_GetTargetRect(drawing.m_GetMapping());
    // A y of 0 is taken to mean that the keys have not been located yet, so no connector is drawn.
    if (m_ptKeys.y != 0)
        m_DrawConnector(drawing, rcTarget);
    CString strShown = m_strEntry;
    if (strShown.IsEmpty()) {
        if (!m_bShowCurrentValue)
            return;
        strShown = Text::m_Length2String(m_GetCurrentValue(), m_IsFeet() ? 0 : 1, false);
    }
    // Kept apart from strShown so that the size box shows typed text and not the current value
    // standing in for it.
    CString strTyped = m_strEntry;
    if (m_IsFeet()) {
        strShown.Replace(CString(L"."), CString(L"'"));
        strTyped.Replace(CString(L"."), CString(L"'"));
    }
    DrawLabel(drawing, pMeasurer, strShown, rcTarget, 1, 0, 0.0f, false);
    if (!strTyped.IsEmpty() && !m_rcSizeBox.IsRectNull())
        DrawLabel(drawing, pMeasurer, strTyped, m_rcSizeBox, 1, 0, kSizeBoxFontSize, false);
}
