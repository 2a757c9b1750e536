#pragma once

// CExtraWall: a straight wall of a room that is not part of the room's
// closed outline, such as the walls a cupboard or a bay window puts around
// itself. It keeps its own end point, may belong to a room item (its
// anchor), and draws itself as a filled band through a cached display list
// unless it is hidden. It has no sections: its thickness is the plan's
// internal default.

#include "model/Wall.h"

#include <cstdint>
#include <memory>

// The wall's display list (drawing/MetaDraw.h).
class CMetaDraw;

class CExtraWall : public CWall {
public:
    CExtraWall(CRoom* pRoom, std::unique_ptr<Quorin::IWallExtender> pExtender,
               std::unique_ptr<Quorin::WallItemCreator> pItemCreator);
    ~CExtraWall() override;

    bool m_IsHidden() const { return m_bHidden != 0; }
    void m_SetHidden(int nFlag) { m_bHidden = nFlag; }
    // Stores the end point; the direction is not touched.
    void m_SetEnd(const CMPoint& pt) { m_ptEnd = pt; }
    // direction = end - start.
    void m_UpdateDirectionFromEnd();
    CRoomItem* m_GetAnchor() const { return m_pAnchorItem; }
    void m_SetAnchor(CRoomItem* pItem) { m_pAnchorItem = pItem; }
    CMetaDraw* m_GetDisplayList() const { return m_pDisplayList.get(); }
    // The list is built again when it is next needed.
    void m_DropDisplayList();
    // Builds the cached list when there is none; answers whether it built one.
    bool m_BuildDisplayList(CZORData* pData, CZORMapping* pMapping);
    // Nothing when hidden; else the display list, built when missing, in
    // the interface's view (drawing/WallDraw.cpp).
    void m_Draw(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, CZORMapping* pMapping);
    // When not hidden and the wall's line is visible, the display list in
    // the colour for the view; answers true.
    bool m_DrawIfVisible(CZORDrawing& drawing, int nColour, bool bExtensionView, int nShownPart);

    // The id as the archive held it (the wall's id differs when the stored
    // one was unusable).
    int32_t m_GetStoredId() const { return m_nStoredId; }

    // ---- answers to the wall protocol ----
    CExtraWall* m_GetExtraWall() override { return this; }
    const CExtraWall* m_GetExtraWall() const override { return this; }
    void m_GetOutline(CMPolygon& polygon) const override;
    bool m_HitTest(const CZORMapping* pMapping, const CMPoint& pt, int nPart) const override;
    bool m_Load(CArchive& ar, CRoom* pRoom, int nVersion) override;
    CMPoint m_GetEnd() const override { return m_ptEnd; }
    int m_IsChainWall() const override { return 0; }
    int m_IsOutsideAt(int /*nOffset*/) const override { return 0; }
    int32_t m_GetThicknessAt(int /*nOffset*/, int /*nInternal*/, int nExternal) const override { return nExternal; }
    bool m_Save(CArchive& ar) override;
    bool m_AcceptsDoor() const override { return true; }
    void m_Reverse() override;

private:
    int32_t m_bHidden = 0;
    CMPoint m_ptEnd;
    CRoomItem* m_pAnchorItem = nullptr;
    std::unique_ptr<CMetaDraw> m_pDisplayList;
    int32_t m_nStoredId = 0;
};
