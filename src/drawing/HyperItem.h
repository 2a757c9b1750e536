#pragma once

// The entries of a hyper list: a link standing for a room item, a plain
// text, or a bold title. Each owns the room item it stands for.

#include "foundation/Action.h"
#include "foundation/CString.h"
#include "geometry/MRect.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

#include <memory>

class CHyperList;
class CRoomItem;
class CZORData;
class CZORDrawing;
class CZORMapping;

class CHyperItem : public CZORObject {
public:
    CHyperItem(CHyperList* pList, const CString& strText, std::unique_ptr<CRoomItem> pRoomItem);
    ~CHyperItem() override;

    virtual CRect m_GetScreenRect(CZORMapping* pMapping, int nPart);
    virtual CString m_GetText() const { return m_strText; }
    virtual void m_SetScreenRect(CZORMapping* /*pMapping*/, const CRect& /*rect*/) {}
    virtual bool m_IsTitle() const { return false; }
    // Writes the text at the rectangle's top-left corner.
    virtual void m_Draw(CZORDrawing& drawing, CRoomItem* pSelected, int nFontSize, const CRect& rect,
                        int nEmphasis) = 0;

    CRoomItem* m_GetRoomItem() const { return m_pRoomItem.get(); }
    CHyperList* m_GetList() const { return m_pList; }
    void m_SetWorldRect(const CMRect& rect) { m_rcWorld = rect; }
    const CMRect& m_GetWorldRect() const { return m_rcWorld; }
    bool m_HitTestWorld(const CMPoint& pt) const;
    // What a click on the entry runs; a title has none.
    void m_SetAction(std::unique_ptr<CAction> pAction) { m_pAction = std::move(pAction); }
    bool m_HasAction() const { return m_pAction != nullptr; }
    const CAction* m_GetAction() const { return m_pAction.get(); }
    void m_RunAction()
    {
        if (m_pAction)
            m_pAction->m_Execute(0);
    }

protected:
    static void m_WriteText(CZORDrawing& drawing, int nFontSize, int nFlags, int nTextSetting, const CRect& rect,
                            const CString& strText);

private:
    std::unique_ptr<CRoomItem> m_pRoomItem;
    CString m_strText;
    CHyperList* m_pList;
    CMRect m_rcWorld;
    std::unique_ptr<CAction> m_pAction;
};

// A link: its text is the room item's extra text, its place the item's.
class CHyperItemNormal : public CHyperItem {
public:
    CHyperItemNormal(CHyperList* pList, const CString& strText, std::unique_ptr<CRoomItem> pRoomItem);
    CRect m_GetScreenRect(CZORMapping* pMapping, int nPart) override;
    CString m_GetText() const override;
    void m_SetScreenRect(CZORMapping* pMapping, const CRect& rect) override;
    void m_Draw(CZORDrawing& drawing, CRoomItem* pSelected, int nFontSize, const CRect& rect, int nEmphasis) override;
};

// A plain text; it makes the general hyper room item it stands for.
class CHyperItemText : public CHyperItem {
public:
    CHyperItemText(CZORData* pData, CHyperList* pList, const CString& strText);
    void m_Draw(CZORDrawing& drawing, CRoomItem* pSelected, int nFontSize, const CRect& rect, int nEmphasis) override;
};

// A text in bold.
class CHyperItemTitle : public CHyperItemText {
public:
    CHyperItemTitle(CZORData* pData, CHyperList* pList, const CString& strText);
    bool m_IsTitle() const override { return true; }
    void m_Draw(CZORDrawing& drawing, CRoomItem* pSelected, int nFontSize, const CRect& rect, int nEmphasis) override;
};
