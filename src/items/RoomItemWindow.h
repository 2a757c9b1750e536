#pragma once

// Windows: the five window kinds that sit on a wall. Every window has item
// kind 0; its sub-type tells the kinds apart and is what the plan stores:
//
//   class                       sub-type  placing width  adds bay walls  in its wall
//   CRoomItemWindowNormal       0         1000           no              yes
//   CRoomItemWindowSquareBay    1         2000           yes             yes
//   CRoomItemWindowAngledBay    2         2000           yes             yes
//   CRoomItemWindowBow          3         2000           yes             yes
//   CRoomItemWindowSkylight     4         1000           no              no
//
// The base keeps the glazing and the four corners of a bay's outline, writes
// and reads the window's part of the record, counts the window into the
// room-description tally and makes and moves the three extra walls a bay
// puts into its room. The bays' geometry comes from the layouts of
// LayoutWindow.h; a bay's area and the wall length it adds count with its
// room.

#include "items/LayoutWindow.h"
#include "items/RoomItem.h"

#include <cstdint>
#include <utility>
#include <vector>

class CRoomItemWindowAngledBay;
class CRoomItemWindowBow;
class CRoomItemWindowSquareBay;

// The glazing of a window; the menu sets 1 to 4, 0 means not given.
enum WINDOWGLAZINGS : int32_t {
    WINDOWGLAZING_NONE = 0,
    WINDOWGLAZING_SINGLE = 1,
    WINDOWGLAZING_DOUBLE = 2,
    WINDOWGLAZING_TRIPLE = 3,
    WINDOWGLAZING_SECONDARY = 4,
};

class CRoomItemWindow : public virtual CRoomItem {
public:
    static constexpr int32_t kBayPointCount = 4;

    ~CRoomItemWindow() override = 0;

    CRoomItemWindow* m_GetWindow() override { return this; }
    bool m_FollowsBuildingPart(const CZORMapping* /*pMapping*/) const override { return true; }
    const CRoomItemWindow* m_GetWindow() const override { return this; }
    virtual CRoomItemWindowAngledBay* m_GetAngledBay() { return nullptr; }
    virtual const CRoomItemWindowAngledBay* m_GetAngledBay() const { return nullptr; }
    virtual CRoomItemWindowBow* m_GetBow() { return nullptr; }
    virtual const CRoomItemWindowBow* m_GetBow() const { return nullptr; }
    virtual CRoomItemWindowSquareBay* m_GetSquareBay() { return nullptr; }
    virtual const CRoomItemWindowSquareBay* m_GetSquareBay() const { return nullptr; }
    int32_t m_GetGlazing() const override { return m_nGlazing; }
    int32_t m_GetItemKind() const override { return 0; }
    // Whether the window stands in its wall (the skylight does not); only
    // such a window is described with the side of the house it faces.
    virtual bool m_OpensInWall() const { return true; }
    bool m_HasOpening() const override { return true; }
    bool m_HasOptionBit1() const override { return true; }
    bool m_HasSymbolChoice() const override { return true; }
    // Bays: the rectangle their outline spans.
    CMRect m_GetProjectionRect() const override { return CMRect(); }
    // The common record, then the four bay points and the glazing.
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    // Width 1000; no depth (a bay takes its least depth).
    void m_SetDefaultSize() override;
    // The area of the bay's outline from its walls; 0 without them.
    int64_t m_GetAddedArea() const override;
    // Width times height, in square millimetres.
    int64_t m_GetOpeningArea() const override;
    // The length of the bay's walls beyond the window's width; 0 without them.
    int32_t m_GetAddedWallLength() const override;
    int32_t m_GetDefaultHeight() const override { return 600; }
    bool m_IsWindowOpening() const override { return true; }
    // Counts the window, and by its markers its glazing and frame, into the
    // room-description tally.
    void m_GetAutoMarkers(PropertySummary& tally) const override;
    // Bays: the bay points follow the window's position and size.
    virtual void m_UpdateBayPoints() {}
    // The width a new window takes where its wall has room for it.
    virtual int32_t m_GetPlacingWidth() const { return 0; }
    // Where a new window goes in the free stretch of its wall around the
    // pointer (between its neighbours, their gaps kept): a stretch shorter
    // than 2501 is filled whole, otherwise the window takes its placing
    // width centred on the pointer. Answers the wall position of its centre
    // and its width.
    std::pair<int32_t, int32_t> m_GetPlacingSpan(int32_t nFreeStart, int32_t nFreeLength, int32_t nPointer) const;
    bool m_AllowedOnExtraWall() const override { return false; }
    // The other item's own minimum gap; -1 (none) without one.
    int32_t m_GetMinGapTo(const CRoomItem* pOther) const override;
    int32_t m_GetMinGap() const override { return 100; }
    // Windows that add no walls answer true with the item's wall index -1.
    bool m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem) override;

    // Stored as it is; the menu gives 1 to 4.
    void m_SetGlazing(int32_t nGlazing) { m_nGlazing = nGlazing; }
    // "Trpl", "Sec", "Dbl", and "Sgl" for every other value.
    static CString m_GetGlazingAbbreviation(int32_t nGlazing);
    // Wall coordinates: where the bay leaves the wall, its front corner on
    // that side, the one on the other side, where it returns to the wall.
    const std::vector<CMPoint>& m_GetBayPoints() const { return m_BayPoints; }
    // A point in wall coordinates in the plan.
    CMPoint m_BayPointToPlan(const CMPoint& pt) const;
    // The corners of the bay's outline in the plan, taken from the walls the
    // window put up: fewer than four when it has fewer than three walls.
    std::vector<CMPoint> m_GetBayCorners() const;
    // Puts up the bay's three walls along its bay points: answers whether
    // they were made.
    bool m_CreateBayWalls(Factory* pFactory);
    // Moves the bay's walls to its bay points.
    void m_UpdateBayWalls();

protected:
    // The item part is built by the most derived class.
    explicit CRoomItemWindow(CWall* pWall);

    // The plan's default wall thicknesses, or the usual ones outside a plan.
    int32_t m_GetPlanInternalThickness() const;
    int32_t m_GetPlanExternalThickness() const;
    // The thickness of the wall at the window, held as the layouts hold
    // their lengths.
    int32_t m_GetThicknessHere() const;
    // The plan's external wall thickness as the window's wall sees it, held
    // the same way.
    int32_t m_GetExternalThickness() const;
    // The height of small labels in the plan, held the same way.
    int32_t m_GetLabelHeight() const;
    // Bays: the rectangle from bay point 1 to bay point 3 in the plan.
    CMRect m_GetBayRect() const;
    // Bays: where their bay points come from.
    void m_SetBayPoints(const std::vector<CMPoint>& points);
    // Bays: the window of the item (this one when none is given) puts up
    // or moves the bay walls.
    bool m_CreateBayWallsOf(Factory* pFactory, CRoomItem* pItem);
    bool m_UpdateBayWallsOf(CRoomItem* pItem);

    // ---- drawing helpers shared by the kinds ----
    // Begins the item's list and takes its drawing transform; false without
    // a list.
    bool m_BeginDrawing(CMetaDraw* pList, CDrawTransform& t);
    static void m_UsePen(CMetaDraw& list, int nStyle, int nColour, int nWidth = 0);
    static void m_UseFill(CMetaDraw& list, int nColour);
    static void m_NoFill(CMetaDraw& list);
    // The gap the window makes in its wall, in the room's fill colour.
    static void m_AddWallGap(CMetaDraw& list, const CDrawTransform& t, const CMRect& rc);
    // A label turned with the item.
    static void m_AddLabel(CMetaDraw& list, const CDrawTransform& t, const CMPoint& pt, const CString& text,
                           int nSize);
    // The glazing's abbreviation at the point, when a glazing is given.
    void m_AddGlazingLabel(CMetaDraw& list, const CDrawTransform& t, const CMPoint& pt, int nSize) const;
    // "+0.32m for window" at the point, when the bay adds wall length.
    void m_AddWallLengthLabel(CMetaDraw& list, const CDrawTransform& t, const CMPoint& pt, int nSize) const;
    // The line along the wall's face that the menu's "Show line" asks for:
    // solid for 1, dashed for other values unless always solid.
    void m_AddWindowLine(CMetaDraw& list, const CDrawTransform& t, const CMPoint& ptFrom, const CMPoint& ptTo,
                         bool bAlwaysSolid) const;

    int32_t m_nGlazing = WINDOWGLAZING_NONE;
    std::vector<CMPoint> m_BayPoints;
};

// A window set in its wall, drawn across the wall with its frame blocks and
// glass; on a curved wall it follows the curve.
class CRoomItemWindowNormal : public CRoomItemWindow {
public:
    // Ownership of the parts passes; the window has no size policy.
    CRoomItemWindowNormal(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                          Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::EPCWindowGlazingCount* pGlazingCount,
                          Quorin::IItemDescription* pDescription);
    ~CRoomItemWindowNormal() override;

    CRoomItemWindowNormal* m_GetWindowNormal() override { return this; }
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    // With its size and glazing labels.
    void m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList) override;
    // The wall's outline breaks only over 20 at the window's centre; the
    // window's own drawing covers the wall across its width.
    int32_t m_GetOpeningStart() const override;
    int32_t m_GetOpeningEnd() const override;
    int64_t m_GetAddedArea() const override { return 0; }
    int32_t m_GetAddedWallLength() const override { return 0; }
    int32_t m_GetPlacingWidth() const override { return 1000; }

    // The window reaches the end of its wall, so that a window starting the
    // next wall continues it round the corner.
    bool m_RunsPastWallEnd() const;
    // The normal windows on the walls before and after the window's own:
    // each is drawn cut where it meets a window running round the corner.
    std::vector<CRoomItem*> m_GetDrawingNeighbours() const override;
    // Its drawing and those of its corner neighbours.
    void m_InvalidateDrawing() override;
    // Set and shown by the window's "Panels" menu; neither saved nor drawn.
    int32_t m_GetPanels() const { return m_nPanels; }
    void m_SetPanels(int32_t n) { m_nPanels = n; }

private:
    // The layout along the curve of the window's curved wall, with the gap
    // in the wall set from it.
    Quorin::LayoutWindowNormalCurved m_MakeCurvedLayout(const CCurves& curves, int32_t T) const;

    int32_t m_nPanels = 0;
};

// A roof window listed with a wall: a dashed rectangle on the room side of
// the wall.
class CRoomItemWindowSkylight : public CRoomItemWindow {
public:
    CRoomItemWindowSkylight(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                            Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::EPCWindowGlazingCount* pGlazingCount,
                            Quorin::IItemDescription* pDescription);
    ~CRoomItemWindowSkylight() override;

    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    void m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList) override;
    bool m_OpensInWall() const override { return false; }
    bool m_HasOpening() const override { return false; }
    int32_t m_GetPlacingWidth() const override { return 1000; }

private:
    // The rectangle on the room side, dashed and white.
    void m_DrawRoof(CMetaDraw& list, const CDrawTransform& t) const;
};

// A window bulging out of its wall as a circular arc. Its area and added
// wall length are those of the circular segment.
class CRoomItemWindowBow : public CRoomItemWindow {
public:
    CRoomItemWindowBow(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::EPCWindowGlazingCount* pGlazingCount,
                       Quorin::IItemDescription* pDescription);
    ~CRoomItemWindowBow() override;

    CRoomItemWindowBow* m_GetBow() override { return this; }
    const CRoomItemWindowBow* m_GetBow() const override { return this; }
    CMRect m_GetProjectionRect() const override { return m_GetBayRect(); }
    // The segment beyond the wall's face and the strip across the wall.
    int64_t m_GetAddedArea() const override;
    // The arc's length less the width.
    int32_t m_GetAddedWallLength() const override;
    void m_UpdateBayPoints() override;
    int32_t m_GetPlacingWidth() const override { return 2000; }
    bool m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem) override;
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    // The bow from a given layout; its editor draws with a layout of its own.
    virtual void m_DrawLayout(CMetaDraw* pList, const CDrawTransform& t, const Quorin::LayoutWindowBow& layout);
    void m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList) override;
    bool m_IsBayWindow() const override { return true; }
    bool m_UpdateItemWalls(CRoomItem* pItem) override;

    // The layout for the window as it stands.
    Quorin::LayoutWindowBow m_MakeLayout() const;
    // In plan coordinates, written by the editor for its pointer tests.
    CMQuad m_GetOpening() const { return m_qOpening; }
    void m_SetOpening(const CMQuad& quad) { m_qOpening = quad; }
    Quorin::BowArc m_GetArc() const { return m_Arc; }
    void m_SetArc(const Quorin::BowArc& arc) { m_Arc = arc; }
    int32_t m_GetBulge() const { return m_nBulge; }
    void m_SetBulge(int32_t n) { m_nBulge = n; }

private:
    CMQuad m_qOpening;
    Quorin::BowArc m_Arc;
    int32_t m_nBulge = 0;
};

// A bay with two slanted side walls and a front wall parallel to the wall.
class CRoomItemWindowAngledBay : public CRoomItemWindow {
public:
    CRoomItemWindowAngledBay(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                             Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::EPCWindowGlazingCount* pGlazingCount,
                             Quorin::IItemDescription* pDescription);
    ~CRoomItemWindowAngledBay() override;

    CRoomItemWindowAngledBay* m_GetAngledBay() override { return this; }
    const CRoomItemWindowAngledBay* m_GetAngledBay() const override { return this; }
    CMRect m_GetProjectionRect() const override { return m_GetBayRect(); }
    void m_UpdateBayPoints() override;
    int32_t m_GetPlacingWidth() const override { return 2000; }
    bool m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem) override;
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    virtual void m_DrawLayout(CMetaDraw* pList, const CDrawTransform& t, const Quorin::LayoutWindowAngledBay& layout);
    void m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList) override;
    bool m_IsBayWindow() const override { return true; }
    bool m_UpdateItemWalls(CRoomItem* pItem) override;

    Quorin::LayoutWindowAngledBay m_MakeLayout() const;
    CMQuad m_GetOpening() const { return m_qOpening; }
    void m_SetOpening(const CMQuad& quad) { m_qOpening = quad; }
    CMPolygon m_GetOutline() const { return m_Outline; }
    void m_SetOutline(const CMPolygon& polygon) { m_Outline = polygon; }

private:
    // The gap in the wall, the bay's floor and its walls, outlined with the
    // pen style given.
    void m_AddGapFloorAndWalls(CMetaDraw& list, const CDrawTransform& t, const Quorin::LayoutWindowAngledBay& L,
                               int nWallPen);

    CMQuad m_qOpening;
    CMPolygon m_Outline;
};

// A rectangular bay with frame blocks at its corners.
class CRoomItemWindowSquareBay : public CRoomItemWindow {
public:
    CRoomItemWindowSquareBay(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                             Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::EPCWindowGlazingCount* pGlazingCount,
                             Quorin::IItemDescription* pDescription);
    ~CRoomItemWindowSquareBay() override;

    CRoomItemWindowSquareBay* m_GetSquareBay() override { return this; }
    const CRoomItemWindowSquareBay* m_GetSquareBay() const override { return this; }
    CMRect m_GetProjectionRect() const override { return m_GetBayRect(); }
    // From the width and depth as stored, not raised to their least values.
    void m_UpdateBayPoints() override;
    int32_t m_GetPlacingWidth() const override { return 2000; }
    bool m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem) override;
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    virtual void m_DrawLayout(CMetaDraw* pList, const CDrawTransform& t, const Quorin::LayoutWindowSquareBay& layout);
    void m_DrawInWall(CZORMapping* pContext, CMetaDraw* pList) override;
    bool m_IsBayWindow() const override { return true; }
    bool m_UpdateItemWalls(CRoomItem* pItem) override;

    // The layout with the width and depth raised to at least 300 and 250, as
    // the bay is drawn.
    Quorin::LayoutWindowSquareBay m_MakeLayout() const;
    CMQuad m_GetOpening() const { return m_qOpening; }
    void m_SetOpening(const CMQuad& quad) { m_qOpening = quad; }

private:
    bool m_IsOutsideHere() const;

    CMQuad m_qOpening;
};
