#pragma once

// A piece of a dialog built in code: a rectangle relative to the dialog's
// top-left corner, drawn, placed and given click items by its dialog.

#include "foundation/CString.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

class CClickList;
class CZORInterface;

namespace Quorin {

class IDrawing;
class UICppDialog;

class DialogElement : public CZORObject {
public:
    DialogElement(UICppDialog* pOwner, const CRect& rc)
        : m_pOwner(pOwner)
        , m_rc(rc)
    {
    }
    DialogElement(const DialogElement&) = delete;
    DialogElement& operator=(const DialogElement&) = delete;

    virtual void m_DrawElement(IDrawing& drawing, CZORObject* pSelected, CZORInterface* pInterface,
                               UICppDialog* pDialog, const CPoint& ptOrigin) = 0;
    virtual void m_Place(CZORInterface* pInterface, const CPoint& ptOrigin) = 0;
    virtual void m_AddClickItems(CClickList&) {}
    virtual CString m_GetName() const { return CString(); }
    virtual bool m_IsEnabled() const { return true; }

    // Relative to the dialog's top-left corner.
    const CRect& m_GetRect() const { return m_rc; }
    // On the screen: moved by the owner's top-left corner.
    CRect m_GetScreenRect() const;

protected:
    UICppDialog* m_pOwner;
    CRect m_rc;
};

} // namespace Quorin
