#pragma once

// The number pad every size and height is typed on: it collects the keys
// typed (from the "numpad" page's buttons or the keyboard), reads them as
// millimetres in the unit the surveyor works in, draws the typed text at the
// thing being sized with a connector to the pad's keys, and on Enter hands
// the value to the concrete pad, which applies it.

#include "app/NumberPadBase.h"

#include "foundation/CString.h"
#include "geometry/MPoint.h"
#include "geometry/UITypes.h"

class CNormalWall;
class CZORMapping;

class CNumberPad : public CNumberPadBase {
public:
    // The smallest and largest length a pad accepts, in millimetres.
    static constexpr int kMinimumValue = 1;
    static constexpr int kMaximumValue = 100000;

    explicit CNumberPad(CZORInterface* pInterface);

    // ---- the slots ----
    // The direction of the thing being sized; it steers the connector.
    virtual CMVector m_GetTargetDirection() const { return CMVector(0, 0); }
    // Applies the typed value; the answer is what the interface does after
    // the pad closes (1 also reopens the current room's menu).
    virtual int m_OnEnter(CZORInterface* pInterface, CZORMapping* pMapping, int nFlag, int nInternalThickness) = 0;
    // Whether Enter on an empty or zero entry confirms the current value
    // (it reaches m_OnEnter with a value of 0) rather than closing as Esc.
    virtual bool m_ConfirmsCurrentValueOnEmptyEnter() const { return false; }
    void m_OnCancel(CZORInterface* pInterface) override;
    // The current value in millimetres, shown while nothing is typed when
    // the pad is asked to show it.
    virtual int m_GetCurrentValue() = 0;
    // The screen rectangle of the thing being sized.
    virtual CRect m_GetTargetRect(CZORMapping* pMapping) = 0;

    // ---- what the interface and the pages call ----
    bool m_OnKeyboard(CZORInterface* pInterface, const Quorin::KeyboardState& key) override;
    // One key by name: "0" to "9", ".", "Backspace", "Esc", "Enter", "m"
    // or "f".
    void m_OnKey(const CString& strName) override;
    // Nothing typed while the room creator is open: the keypad's Cancel,
    // Delete and Enter are then the creator's and are dimmed.
    bool m_IsEmptyInRoomCreator() const override;
    void m_Draw(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer) override;
    CString m_GetText() const override { return m_strEntry; }

    CZORInterface* m_GetInterface() const { return m_pInterface; }
    CString m_GetEntry() const { return m_strEntry; }
    bool m_IsActive() const { return m_bActive; }
    void m_SetActive(bool b) { m_bActive = b; }
    void m_SetShowCurrentValue(bool b) { m_bShowCurrentValue = b; }
    bool m_GetShowCurrentValue() const { return m_bShowCurrentValue; }
    // The typed text in millimetres; 0 when it is empty, unreadable or
    // outside 1 to 100,000 mm.
    int m_GetValue() const;
    // Nothing typed, or only zeros with at most one decimal point and one
    // feet mark.
    bool m_IsEmptyOrZeroEntry() const;
    // The key grid's left middle and the size box, read once from the laid
    // out key page; reset when the view is reset.
    void m_LayoutFromRects(const CRect& rcGrid, const CRect& rcSizeBox);
    void m_ResetPageLayout() { m_rcSizeBox = CRect(); }
    void m_ForgetPlacement() override { m_ResetPageLayout(); }
    CPoint m_GetKeysPoint() const { return m_ptKeys; }
    // The wall-is-deduced dialog's "Unlock other size": the wall's typed
    // length and those of the walls of its room running the same way or
    // opposite forgotten, then the step recorded (NumberPadUnlock.cpp).
    void m_UnlockOtherSize(CNormalWall* pWall) const;
    CRect m_GetSizeBox() const { return m_rcSizeBox; }

    // The readers of the typed text: metres from their decimal digits (below
    // the millimetre dropped), and feet with an optional "'" and at most two
    // characters of whole inches (at most 11). 0 for an unreadable text.
    static int ReadMetres(const CString& strText);
    static int ReadFeet(const CString& strText);

private:
    bool m_IsFeet() const;
    // The key page's geometry, when its page is shown.
    void m_LayoutFromPage();
    void m_DrawConnector(CZORDrawing& drawing, const CRect& rcTarget);

    CZORInterface* m_pInterface;
    CString m_strEntry;
    bool m_bActive = true;
    CPoint m_ptKeys;
    CRect m_rcSizeBox;
    bool m_bShowCurrentValue = false;
};
