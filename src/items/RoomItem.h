#pragma once

// CRoomItem: the abstract base of every fixture a room holds (doors, windows,
// stairs, fittings, titles, hyper items ...). It keeps the item's place on its
// wall or in its room, its size, rotation and texts, a process-wide id, the
// cached display lists with their hit-test handles, and the strategy objects
// the kinds plug in (editor, size policy, glazing counter, display-list
// builder, description). The room, the wall and the plan are back-pointers.

#include "foundation/CString.h"
#include "geometry/MPolygon.h"
#include "geometry/MRect.h"
#include "model/ZORObject.h"

#include "foundation/Forward.h"
#include "items/Forward.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CDrawTransform;
// Of the folders above: the display lists the item builds and the energy
// survey and description strategies it answers through.
class CMetaDraw;
class CZORDrawing;
class EPCTotals;
namespace Quorin {
class ItemMetaDraw;
class IItemDescription;
class EPCWindowGlazingCount;
} // namespace Quorin
class CRect;

// The item kinds that answer the kind queries below; each overrides its own.
class CRoomItemCupboard;
class CRoomItemCustom;
class CRoomItemDoor;
class CRoomItemFireplace;
class CRoomItemStairs;
class CRoomItemWindow;
class CRoomItemWindowNormal;
class CRoomItemWorktop2;

namespace Quorin {
class RoomCalculator;
}

// One hit-test handle: an offset from the anchor and the handle's id.
struct RoomItemHandle {
    CMPoint m_ptOffset;
    int32_t m_nId = 0;
};

class CRoomItem : public virtual CZORObject {
public:
    static constexpr int kMaxHandles = 8;

    // Ownership of the editor, size policy, glazing counter, builder and
    // description passes to the item; any of them may be null.
    CRoomItem(CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor, Quorin::ItemSize* pItemSize,
              int32_t nEPCKind, Quorin::EPCWindowGlazingCount* pGlazingCount, Quorin::ItemMetaDraw* pItemMetaDraw,
              Quorin::IItemDescription* pDescription, int32_t nKindAllowance);
    ~CRoomItem() override = 0;

    CRoomItem(const CRoomItem&) = delete;
    CRoomItem& operator=(const CRoomItem&) = delete;

    // ---- plain accessors ----
    int32_t m_GetWidth() const { return m_nWidth; }
    void m_SetWidth(int32_t n) { m_nWidth = n; }
    int32_t m_GetDepth() const { return m_nDepth; }
    void m_SetDepth(int32_t n) { m_nDepth = n; }
    int32_t m_GetWallPos() const { return m_nWallPos; }
    void m_SetWallPos(int32_t n) { m_nWallPos = n; }
    int32_t m_GetWallOffset() const { return m_nWallOffset; }
    void m_SetWallOffset(int32_t n) { m_nWallOffset = n; }
    const CMPoint& m_GetPos() const { return m_ptPos; }
    CMPoint m_SetPos(const CMPoint& pt) { m_ptPos = pt; return m_ptPos; }
    const CMPoint& m_GetAnchor() const { return m_ptAnchor; }
    void m_SetCachedRect(const CMRect& rc) { m_rcCached = rc; }
    CWall* m_GetWall() const { return m_pWall; }
    bool m_HasWall() const { return m_pWall != nullptr; }
    void m_SetWall(CWall* pWall) { m_pWall = pWall; }
    bool m_HasRoom() const { return m_pRoom != nullptr; }
    void m_SetRoom(CRoom* pRoom) { m_pRoom = pRoom; }
    int32_t m_GetHinge() const { return m_nHinge; }
    void m_SetHinge(int32_t n) { m_nHinge = n; }
    int32_t m_GetSwingSide() const { return m_nSwingSide; }
    void m_SetSwingSide(int32_t n) { m_nSwingSide = n; }
    void m_SetNamedAreaIndex(int32_t n) { m_nNamedArea = n; }
    int32_t m_GetNamedAreaIndex() const { return m_nNamedArea; }
    void m_SetSubType(int32_t n) { m_nSubType = n; }
    bool m_IsAutoCreated() const { return m_bAutoCreated != 0; }
    void m_SetAutoCreated(int32_t b) { m_bAutoCreated = b; }
    int32_t m_GetID() const { return m_nID; }
    // Only for an id another item of the plan has too.
    void m_SetID(int32_t nID) { m_nID = nID; }
    int32_t m_GetAttachIndex() const { return m_nItemWallIndex; }
    void m_SetAttachIndex(int32_t n) { m_nItemWallIndex = n; }
    int32_t m_GetDisplayDepth() const { return m_nDisplayDepth; }
    void m_SetDisplayDepth(int32_t n) { m_nDisplayDepth = n; }
    int32_t m_GetGapStartOverride() const { return m_nGapStart; }
    void m_SetGapStart(int32_t n) { m_nGapStart = n; }
    int32_t m_GetGapLengthOverride() const { return m_nGapLength; }
    void m_SetGapLength(int32_t n) { m_nGapLength = n; }
    int32_t m_GetHeight() const { return m_nHeight != 0 ? m_nHeight : m_GetDefaultHeight(); }
    void m_SetHeight(int32_t n) { m_nHeight = n; }
    int32_t m_GetMixerType() const { return m_nMixerType; }
    void m_SetMixerType(int32_t n) { m_nMixerType = n; }
    void m_SetDraftProofing(int32_t n) { m_nDraftProofing = n; }
    // As set, whatever the survey counts of it (m_GetDraftProofing).
    int32_t m_GetStoredDraftProofing() const { return m_nDraftProofing; }
    void m_SetEPCOpenings(int32_t n) { m_nEPCOpenings = n; }
    void m_SetProperties(int32_t n) { m_nProperties = n; }
    double m_GetRotation() const { return m_dRotation; }
    void m_SetRotation(double d) { m_dRotation = d; }
    int32_t m_GetMinSize() const { return m_nMinSize; }
    void m_SetMinSize(int32_t n) { m_nMinSize = n; }
    CString m_GetName() const { return m_strName; }
    void m_SetName(const CString& str) { m_strName = str; }
    CString m_GetMarkers() const { return m_strMarkers; }
    CString m_GetSymbolName() const { return m_strSymbolName; }
    bool m_HasSymbolName() const { return !m_strSymbolName.IsEmpty(); }
    void m_SetSymbolName(const CString& str) { m_strSymbolName = str; }
    void m_SetCustomDescription(const CString& str) { m_strCustomDescription = str; }
    int32_t m_GetUseCustomDescription() const { return m_bUseCustomDescription; }
    void m_SetUseCustomDescription(int32_t b) { m_bUseCustomDescription = b; }
    int32_t m_GetSymbolIndex() const { return m_nSymbolIndex; }
    void m_SetSymbolIndex(int32_t n) { m_nSymbolIndex = n; }
    int32_t m_GetSymbolIndex2() const { return m_nSymbolIndex2; }
    void m_SetSymbolIndex2(int32_t n) { m_nSymbolIndex2 = n; }
    CMetaDraw* m_GetMetaDraw() const { return m_pMetaDraw.get(); }
    CMetaDraw* m_GetMetaDrawAlt() const { return m_pMetaDrawAlt.get(); }
    void m_DeleteMetaDraw();
    void m_DeleteMetaDrawAlt();
    // The display-list builder hands the item its fresh lists (ownership passes).
    void m_SetMetaDraw(CMetaDraw* pList);
    void m_SetMetaDrawAlt(CMetaDraw* pList);
    Quorin::IItemDescription* m_GetDescription() const { return m_pDescription.get(); }
    void m_SetPolygon(const CMPolygon& poly) { m_Polygon = poly; }
    const CMPolygon& m_GetPolygon() const { return m_Polygon; }
    Quorin::IRoomItemExtender* m_GetExtender() const { return m_pEditor.get(); }
    bool m_HasEditor() const { return m_pEditor != nullptr; }
    Quorin::ItemSize* m_GetItemSize() const { return m_pItemSize.get(); }
    Quorin::EPCWindowGlazingCount* m_GetGlazingCount() const { return m_pGlazingCount.get(); }
    Quorin::ItemMetaDraw* m_GetItemMetaDraw() const { return m_pItemMetaDraw.get(); }
    int32_t m_GetEPCKind() const { return m_nEPCKind; }
    int32_t m_GetKindAllowance() const { return m_nKindAllowance; }

    // ---- operations with a rule ----
    Quorin::IRoomItemEditor* m_GetEditor() const;
    // The item's editor draws the item's preview form, or turns the item's
    // own points a quarter with the plan; an item without an editor does
    // nothing.
    void m_DrawGhostByEditor(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing, bool bExtensionView,
                             bool bHighlight);
    void m_RotateQuarterByEditor(bool bClockwise);
    CNamedArea* m_GetNamedArea() const;
    CString m_GetDescriptionKind() const;
    bool m_ShowsDescription() const;
    CString m_GetVisibleCustomDescription() const;
    CString m_GetFirstSymbol() const;
    CString m_GetSecondSymbol() const;
    bool m_HasFirstSymbol() const { return !m_GetFirstSymbol().IsEmpty(); }
    bool m_HasSecondSymbol() const { return !m_GetSecondSymbol().IsEmpty(); }
    bool m_SetUserName(const CString& str);
    bool m_SetMarkers(const CString& str);
    void m_UpdateSwingAndArea(bool bFlag);
    void m_AddHandle(const CMPoint& ptOffset, int32_t nId);
    void m_BeginMetaDraw(CMetaDraw* pList);
    const RoomItemHandle* m_GetHandles() const { return m_Handles; }
    int32_t m_GetHandleCount() const { return m_nHandles; }
    const RoomItemHandle& m_GetHandle(int i) const { return m_Handles[i]; }
    int m_FindHandle(int32_t nId) const;
    int32_t m_GetMinSizeFor(int32_t nMargin) const;
    // The width the item stands in (its width whichever way it is mirrored)
    // with a frame of the thickness each side; 0 for an item of no width
    // (RoomItemFrameWidth.cpp).
    int32_t m_GetFixedWidthWithFrame(int32_t nFrameThickness) const;
    void m_ReverseOnWall();
    void m_MirrorPos(bool bAxis);
    void m_DetachItemWalls(CZORMapping* pMapping, Quorin::RoomCalculator* pCalculator, bool bNoRecalc);
    CMRect m_GetPartRect(int nPart);
    CMetaDraw* m_GetMainMetaDraw(CZORData* pData, CZORMapping* pMapping);

    // ---- placement on walls ----
    // Stores and answers where the item stands now (m_GetPlacedAnchor).
    CMPoint m_CalcAnchor();
    // For a wall item the wall point at its position, out by its wall
    // offset; for other items the stored position.
    CMPoint m_GetPlacedAnchor() const;
    // Stores item-local bounds moved to where the item stands: for a wall
    // item the wall point at its position, out by its wall offset; for other
    // items the stored anchor.
    void m_SetCachedRectFromBounds(const CMRect& rcBounds);
    // The opening in the wall for a width: the size policy's, else the
    // overrides, else the width centred on the position.
    int32_t m_GetGapStart(bool bFlagA, bool bFlagB, int32_t nWidth) const;
    int32_t m_GetGapLength(bool bFlagA, bool bFlagB, int32_t nWidth) const;
    // Moves the item along its wall to keep it and its extents within the
    // span lo..hi, shrinking it by the excess when the extents exceed hi.
    // False when neither position nor width changed.
    bool m_MoveAlongWall(int32_t nWidth, int32_t nSpanStart, int32_t nSpanEnd, bool bFlag);
    double m_GetWallAngle() const;
    int32_t m_GetWallThickness(int32_t nInternal, int32_t nExternal) const;
    // The same with the plan's default thicknesses; an item not yet in a plan
    // has none to fall back on (0).
    int32_t m_GetWallThicknessInPlan() const;
    // The offset along the wall of the point's foot; 0 without a wall.
    int32_t m_GetWallProjectedOffset(const CMPoint& pt) const;
    // The wall's outline of the item's opening, appended to the polygon.
    void m_GetOpeningPolyline(CMPolygon& polygon, int32_t nInternal, int32_t nExternal) const;
    // A wall item compares the two points' distances along its wall line,
    // other items their straight distance; true beyond the limit.
    bool m_IsFarFrom(const CMPoint& p, const CMPoint& q, int32_t nLimit) const;
    bool m_IsRotationZero() const;
    void m_GetDrawTransform(CDrawTransform& transform) const;

    // ---- record ----
    // The EPC attributes of the property XML: (name, value) pairs.
    using AttributeList = std::vector<std::pair<CString, CString>>;

    // ---- virtual operations ----
    virtual CRoomItemCupboard* m_GetCupboard() { return nullptr; }
    virtual const CRoomItemCupboard* m_GetCupboard() const { return nullptr; }
    virtual CRoomItemCustom* m_GetCustom() { return nullptr; }
    virtual const CRoomItemCustom* m_GetCustom() const { return nullptr; }
    virtual CRoomItemDoor* m_GetDoor() { return nullptr; }
    virtual const CRoomItemDoor* m_GetDoor() const { return nullptr; }
    virtual CRoomItemFireplace* m_GetFireplace() { return nullptr; }
    virtual const CRoomItemFireplace* m_GetFireplace() const { return nullptr; }
    virtual CRoomItemHyper* m_GetHyper() { return nullptr; }
    virtual const CRoomItemHyper* m_GetHyper() const { return nullptr; }
    virtual CRoomItemRadiator* m_GetRadiator() { return nullptr; }
    virtual const CRoomItemRadiator* m_GetRadiator() const { return nullptr; }
    virtual CRoomItemTitle* m_GetTitle() { return nullptr; }
    virtual const CRoomItemTitle* m_GetTitle() const { return nullptr; }
    virtual CRoomItemStairs* m_GetStairs() { return nullptr; }
    virtual const CRoomItemStairs* m_GetStairs() const { return nullptr; }
    virtual CRoomItemWindow* m_GetWindow() { return nullptr; }
    virtual const CRoomItemWindow* m_GetWindow() const { return nullptr; }
    virtual CRoomItemWorktop2* m_GetWorktop2() { return nullptr; }
    virtual const CRoomItemWorktop2* m_GetWorktop2() const { return nullptr; }
    // Sets what the item holds of its place in its wall from its wall, place
    // and size: its opening's start and length, the depth its sizes are shown
    // at, a bay's points, a width the kind rounds. Called where any of those
    // changes (the item dropped or its drawing dropped, its room's walls
    // recalculated); drawing reads these and sets none of them. An item
    // drawn by a symbol keeps what it holds.
    void m_LayOutInWall();
    virtual void m_BuildMetaDraw(CZORData* pData, CZORMapping* pMapping);
    virtual void m_BuildAltMetaDraw(CZORData* pData, CZORMapping* pMapping);
    virtual bool m_HasStandardRecord() const { return true; }
    // Reads the item from its record; pBody is null for items without the
    // standard record.
    virtual bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                        int32_t nVersion);
    virtual bool m_Save(CArchive& ar);
    virtual int64_t m_GetOpeningArea() const { return 0; }
    virtual bool m_AddEPCCounts(CZORMapping* pArg, EPCTotals& counts);
    virtual bool m_AddEPCOpeningCounts(CZORMapping* pArg, EPCTotals& counts);
    // The item's count in a room left out of the survey (building part
    // "n/a"); the kinds that are counted there answer it.
    virtual int32_t m_GetExcludedCount(CZORMapping* /*pOptions*/, EPCTotals& /*totals*/) const { return 0; }
    virtual bool m_HasMixer() const { return false; }
    virtual bool m_IsHeating() const { return false; }
    // Lays the item out again for the mapping; kinds that place themselves
    // override it.
    virtual bool m_Relayout(CZORMapping* /*pMapping*/) { return true; }
    // The item's count for a heat-loss type, summed over a wall's items.
    virtual int32_t m_GetCountForType(int32_t /*nHeatLossType*/) const { return 0; }
    virtual int32_t m_GetWallFill() const { return 0; }
    virtual bool m_IgnoresWallLimits() const { return false; }
    virtual int32_t m_GetLeftExtent(bool bFlagA, bool bFlagB) const;
    virtual int32_t m_GetRightExtent(bool bFlagA, bool bFlagB) const;
    virtual bool m_LinksFloors() const { return false; }
    virtual void m_CollectIfSubType(std::vector<CRoomItem*>& list, int32_t nSubType) { (void)list; (void)nSubType; }
    virtual bool m_IsWindowOpening() const { return false; }
    // Whether the point lies within the item's outline (the polygon
    // worktop's); building the outline may build the display list.
    virtual bool m_GetOutline(CZORMapping* pContext, const CMPoint& pt) { (void)pContext; (void)pt; return false; }
    virtual void m_OnOutlineChanged() {}
    virtual bool m_IsBayWindow() const { return false; }
    virtual CRoomItemWindowNormal* m_GetWindowNormal() { return nullptr; }
    // Appends the item's outline in plan coordinates, for the room to unite.
    virtual void m_GetOutlines(CZORMapping* pContext, std::vector<CMPolygon>& outlines)
    {
        (void)pContext;
        (void)outlines;
    }
    virtual void m_GetAutoMarkers(PropertySummary& tally) const { (void)tally; }
    virtual CZORData* m_GetData() const;
    virtual int32_t m_GetAddedWallLength() const { return 0; }
    virtual int64_t m_GetAddedArea() const { return 0; }
    virtual bool m_IsWallItem() const { return true; }
    virtual bool m_HasOptionBit0() const { return (m_GetOptionBits() & 1) != 0; }
    virtual bool m_HasOptionBit1() const { return (m_GetOptionBits() & 2) != 0; }
    // Whether the item shows with its room's building part while the plan
    // shows rooms by building part: option bit 1 here.
    virtual bool m_FollowsBuildingPart(const CZORMapping* /*pMapping*/) const { return m_HasOptionBit1(); }
    virtual int32_t m_GetOptionBits() const { return 1; }
    virtual void m_SetExtraText(const CString& str) { m_strExtraText = str; }
    virtual CString m_GetExtraText() const { return m_strExtraText; }
    virtual CRoom* m_GetRoom() const { return m_pRoom; }
    virtual bool m_BlocksWallLabel(bool bFlag) const { (void)bFlag; return false; }
    virtual int32_t m_GetLinkedRoomId() const { return -1; }
    virtual void m_SetLinkedRoomId(int32_t nId) { (void)nId; }
    virtual int32_t m_GetGlazing() const { return 0; }
    // Writes the item's outline in plan coordinates over the polygon's
    // first points.
    virtual void m_GetHitPolygon(CMPolygon& poly, CZORMapping* pContext) { (void)poly; (void)pContext; }
    // 1 when the item carries the note of that name (a radiator's "TRV", an
    // open fire's "OpenFireplace"); the comparison is exact.
    virtual int32_t m_GetNoteText(const CString& strText) const
    {
        (void)strText;
        return 0;
    }
    virtual CRect m_GetHandleRect(CZORMapping* pMapping, int32_t nId);
    virtual bool m_KeepsSwingSide() const { return false; }
    virtual void m_ApplyText(CString& text, CRoom* pRoom, int32_t nMode) { (void)text; (void)pRoom; (void)nMode; }
    // Lets a kind change the name under which it is listed in a room
    // description, given the room the description leads on to (may be null).
    virtual void m_AdjustDescriptionName(CString& strName, CRoom* pNextRoom, int32_t nFlag) const
    {
        (void)strName;
        (void)pNextRoom;
        (void)nFlag;
    }
    virtual bool m_HasOpening() const { return false; }
    virtual int32_t m_GetOpeningStart() const;
    virtual int32_t m_GetOpeningEnd() const;
    virtual bool m_UsesMetaDraw() const { return true; }
    virtual void m_SetDefaultSize();
    virtual CMRect m_GetProjectionRect() const { return CMRect(); }
    // The kind's own part of m_LayOutInWall.
    virtual void m_LayOutOwnValues() {}
    virtual int32_t m_GetDrawWidth() const { return m_nWidth; }
    virtual int32_t m_GetDrawDepth() const { return m_nDepth; }
    virtual void m_Draw(CZORMapping* pContext, CMetaDraw* pList) { (void)pContext; (void)pList; }
    virtual void m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList) { (void)pContext; (void)pList; }
    virtual void m_DrawMinimumBox(CMetaDraw* pList, const CDrawTransform& transform);
    virtual bool m_HasSymbolChoice() const;
    virtual bool m_IsContainer() const { return false; }
    virtual void m_InvalidateDrawing();
    // The items whose drawings depend on where this one stands (a window's
    // neighbours round its corners); none for most kinds.
    virtual std::vector<CRoomItem*> m_GetDrawingNeighbours() const { return {}; }
    virtual bool m_CheckAfterLoad() { return true; }
    virtual int32_t m_GetProperties() const { return m_nProperties; }
    virtual int32_t m_GetSubType() const { return m_nSubType; }
    virtual int32_t m_GetItemKind() const { return 0; }
    virtual AttributeList m_ReadEPCAttributes(const AttributeList& node);
    virtual int32_t m_GetDefaultHeight() const { return 0; }
    virtual int32_t m_GetDraftProofing() const;
    virtual int32_t m_GetEPCOpenings() const { return m_nEPCOpenings == -1 ? 0 : m_nEPCOpenings; }
    virtual int32_t m_GetAdjoiningOpenings() const { return 0; }
    virtual int32_t m_GetShowFrame() const { return 0; }
    virtual bool m_IsFreeShape() const { return false; }
    virtual bool m_AllowedOnExtraWall() const { return true; }
    virtual int32_t m_GetMinGapTo(const CRoomItem* pOther) const { (void)pOther; return -1; }
    virtual int32_t m_GetMinGap() const { return -1; }
    virtual bool m_FitsToWalls() const { return false; }
    virtual int32_t m_Flip(bool bAxis);
    // The plan's quarter turn about the origin (set: (x, y) to (y, -x)):
    // the item's own points turn, and a free item's rotation with them.
    virtual void m_TurnQuarter(bool bClockwise);
    virtual bool m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem) { (void)pFactory; (void)pItem; return false; }
    virtual void m_PlaceAt(int32_t nPos, int32_t nWidth) { (void)nPos; (void)nWidth; }
    virtual int32_t m_GetInnerWidth(int32_t nSpan, int32_t nWallThickness, int32_t nFrameAllowance) const;
    virtual bool m_UpdateItemWalls(CRoomItem* pItem) { (void)pItem; return false; }
    virtual void m_CentreOnWall(int32_t nWidth) { (void)nWidth; }

protected:
    // The tail of the common record (display-list flag and the EPC values);
    // false when a stored display list cannot be read. Display lists are
    // read with the plan's legacy drawing version.
    bool m_LoadTail(CArchive& ar, int32_t nVersion, int32_t nDrawVersion);

    std::unique_ptr<Quorin::IRoomItemExtender> m_pEditor;
    CString m_strExtraText;
    CString m_strName;
    CString m_strCustomDescription;
    CWall* m_pWall = nullptr;
    CRoom* m_pRoom = nullptr;
    std::unique_ptr<CMetaDraw> m_pMetaDraw;
    std::unique_ptr<CMetaDraw> m_pMetaDrawAlt;
    CMPoint m_ptPos;
    CMPoint m_ptAnchor;
    CMRect m_rcCached;
    CString m_strSymbolName;
    int32_t m_nSymbolIndex = -1;
    int32_t m_nSymbolIndex2 = -1;
    int32_t m_nItemWallIndex = -1;
    int32_t m_nID = 0;
    int32_t m_nDisplayDepth = -1;
    int32_t m_nGapLength = -1;
    int32_t m_nGapStart = -1;
    int32_t m_nHandles = 0;
    RoomItemHandle m_Handles[kMaxHandles];
    int32_t m_nWallOffset = 0;
    int32_t m_nDepth = 0;
    int32_t m_nWidth = 0;
    int32_t m_nWallPos = 0;
    CString m_strMarkers;
    int32_t m_nSubType = 0;
    int32_t m_bUseCustomDescription = 0;
    int32_t m_bAutoCreated = 0;
    int32_t m_nHinge = 0;
    int32_t m_nSwingSide = 0;
    int32_t m_nNamedArea = 0;
    double m_dRotation = 0.0;
    int32_t m_nProperties = 0;
    int32_t m_nMinSize = 0;
    int32_t m_nHeight = 0;
    int32_t m_nMixerType = 0;
    int32_t m_nEPCKind = 0;
    int32_t m_nDraftProofing = 0;
    int32_t m_nEPCOpenings = -1;
    CMPolygon m_Polygon;
    std::unique_ptr<Quorin::ItemSize> m_pItemSize;
    std::unique_ptr<Quorin::EPCWindowGlazingCount> m_pGlazingCount;
    std::unique_ptr<Quorin::ItemMetaDraw> m_pItemMetaDraw;
    std::unique_ptr<Quorin::IItemDescription> m_pDescription;
    int32_t m_nKindAllowance = 0;
};
