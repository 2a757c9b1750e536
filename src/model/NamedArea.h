#pragma once

// A named area of a room: the room itself (the first area) or a part of it,
// with its kind, its title item, its description items (one per section of
// the area's description), its two measure sets (main view and energy-survey
// settings view) and its display choices. It builds the room's size text and
// writes and reads the "<NA>" record.

#include "geometry/MRect.h"
#include "model/Forward.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CPlanTurn;
class CRoomItem;
class CRoomItemSize;
class CRoomItemTitleRoom;
class CString;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORMapping;

class CNamedArea : public CZORObject {
public:
    // Area kinds; 9 to 12 are never set from a room-type word.
    static constexpr int32_t kKindHall = 0;
    static constexpr int32_t kKindBedroom = 1;
    static constexpr int32_t kKindBathroom = 2;
    static constexpr int32_t kKindShowerRoom = 3;
    static constexpr int32_t kKindGarage = 4;
    static constexpr int32_t kKindWC = 5;
    static constexpr int32_t kKindReception = 6;
    static constexpr int32_t kKindKitchen = 7;
    static constexpr int32_t kKindConservatory = 8;
    static constexpr int32_t kKindOtherRoom = 13;
    static constexpr int32_t kKindNone = 14;

    // The titles a room has before the surveyor names it.
    static const wchar_t* const kNewRoomTitle;
    static const wchar_t* const kNoTitle;

    // More description items than this are dropped on loading.
    static constexpr int kMaxItems = 9;

    CNamedArea(CRoom* pRoom, std::unique_ptr<CRoomItemTitleRoom> pTitleItem);
    // The factory makes the area's title item and its two measure sets.
    CNamedArea(CRoom* pRoom, Factory* pFactory);
    // Takes ownership of the two measure sets; the factory makes the title.
    // A missing title or measure set is made plain.
    CNamedArea(CRoom* pRoom, Factory* pFactory, Quorin::Measures* pMeasures, Quorin::Measures* pMeasures2);
    ~CNamedArea() override;

    CNamedArea(const CNamedArea&) = delete;
    CNamedArea& operator=(const CNamedArea&) = delete;

    // ---- plain accessors ----
    CRoom* m_GetRoom() const { return m_pRoom; }
    CRoomItemTitleRoom* m_GetTitleItem() const { return m_pTitleItem.get(); }
    // The title as a room item, for callers that need only what every item
    // has.
    CRoomItem* m_GetTitleAsItem() const;
    CString m_GetTitleText() const;
    // Whether the point falls on the title's drawn text.
    bool m_TitleHitTest(const CZORMapping* pMapping, const CMPoint& pt) const;
    // A title the user placed moves with its room; an automatic one is
    // placed again.
    void m_MoveUserPlacedTitleBy(const CMVector& v);
    int32_t m_GetKind() const { return m_nKind; }
    // Does not rebuild the description sections.
    void m_SetKind(int32_t nKind) { m_nKind = nKind; }
    bool m_IsTitleOnPlan() const { return m_bTitleOnPlan != 0; }
    void m_SetTitleOnPlan(int32_t b) { m_bTitleOnPlan = b; }
    // Sets the title item's name.
    void m_SetTitleText(const CString& strTitle);
    // -1 automatic, 0 no, 1 yes.
    int32_t m_GetSizesInDescriptionValue() const { return m_nSizesInDescription; }
    void m_SetSizesInDescription(int32_t n) { m_nSizesInDescription = n; }
    int32_t m_GetSizesOnPlan() const { return m_nSizesOnPlan; }
    void m_SetSizesOnPlan(int32_t n) { m_nSizesOnPlan = n; }
    const CMRect& m_GetRect() const { return m_rcArea; }
    void m_SetRect(const CMRect& rc) { m_rcArea = rc; }
    // The title takes its place in the area's rectangle (the room's bounds
    // while the area has none): centred, a quarter down, when placed
    // automatically; kept within the room when the surveyor placed it.
    void m_PlaceTitle();
    Quorin::Measures* m_GetMeasures() const { return m_pMeasures.get(); }
    Quorin::Measures* m_GetMeasures2() const { return m_pMeasures2.get(); }
    CRoomItemSize* m_GetWidthSizeItem() const;
    CRoomItemSize* m_GetHeightSizeItem() const;
    CRoomItemSize* m_GetWidthSizeItem2() const;
    CRoomItemSize* m_GetHeightSizeItem2() const;
    // The first set's sizes, the area rectangle standing in for a line not
    // measured.
    int32_t m_GetWidth() const;
    int32_t m_GetHeight() const;
    CString m_GetWidthCaption() const;
    CString m_GetHeightCaption() const;
    // The description items (none until the area's sections are made).
    int m_GetItemCount() const { return static_cast<int>(m_Items.size()); }
    CRoomItem* m_GetFirstItem() const { return m_Items.empty() ? nullptr : m_Items.front().get(); }
    std::vector<CRoomItem*> m_GetItems() const;
    // Every description item, then the title, lays itself out again.
    bool m_CheckItems();
    void m_InvalidateTitle();
    bool m_HasFixedMeasures() const;
    void m_MoveMeasures(const CMVector& v);
    // Measure points anchored to the wall lose it; called while the wall is
    // destroyed.
    void m_ForgetWall(const CWall* pWall);
    // The line lengths of the first set, then of the second.
    void m_RecalculateMeasures();
    // The plan's quarter turn about the origin or its mirror in an axis:
    // the title, the size labels and the measure lines move with the walls.
    void m_Transform(const CPlanTurn& turn);
    // "Check sizes now": the room shows its measures for checking (view mode
    // 1, no automatic measures), recalculated with them, and is selected.
    void m_CheckSizesNow(Quorin::IPlanInterface* pInterface);
    // The title's cached rectangle is emptied, so that the title is placed
    // again.
    void m_ClearScreenRect();

    // ---- measure lines between walls ----
    // The second set's lines let go of their starts; the first set's width
    // line is anchored across the pair of opposite walls that run more
    // nearly up and down, its height line across the other pair (for rooms
    // other than triangles and quadrilaterals the room's measure edges);
    // then the first set is placed.
    void m_AnchorMeasuresToWalls(CZORMapping* pMapping, Quorin::Measures* pFirst, Quorin::Measures* pSecond);
    // Anchors the lines when no point is fixed, or, with bCheck, when a
    // fixed set no longer holds to its walls; then lays the first set (and a
    // second set with a fixed point) around the title.
    void m_AutoAnchorMeasures(CZORMapping* pMapping, bool bCheck);
    void m_UpdateMeasures(CZORMapping* pMapping, bool bCheck);
    // The title moved, or its text or size changed: it is measured again
    // and the measures, which cross at it, are laid out about it. Every
    // change to the title goes through here before its step is taken, so
    // that the measures stand where the room's next recalculation would
    // lay them out.
    void m_FollowTitle(CZORMapping* pMapping);
    // Lays the set (2: the second, else the first) out as a cross through
    // the title, 50 screen pixels aside, and measures both sets.
    void m_PlaceMeasures(CZORMapping* pMapping, int nSet);
    // The set placed, then its drawn positions laid out for the selected
    // point (or none).
    void m_UpdateItemMeasures1(CZORMapping* pMapping, bool bShrink, const CZORObject* pSelected);
    void m_UpdateItemMeasures2(CZORMapping* pMapping, bool bShrink, const CZORObject* pSelected);

    // ---- drawing (drawing/MeasureDraw.cpp) ----
    // The title item, drawn by its editor.
    void m_DrawTitle(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bExtensionView);
    // The measure lines of the second set when the set is 2, else of the
    // first; with labels also that set's size labels, and after the second
    // set's those of the first. Drawing a set's labels measures its lines
    // again first, so the sizes follow the walls.
    void m_DrawMeasures(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, bool bLabels, int nSet,
                        const CZORObject* pSelected);
    // The first set's two size labels.
    void m_DrawSizeLabels(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer);

    // The title's own text size (one int32; 0 = the plan default).
    void m_LoadTitleTextSize(CArchive& ar);
    void m_SaveTitleTextSize(CArchive& ar) const;
    // An area given to a room read without one: the archive holds no title
    // size for it, so reading the sizes passes it by.
    void m_SetMadeAfterLoad(bool b) { m_bMadeAfterLoad = b; }

    // ---- description sections ----
    // Ensures the sections the kind offers (only "Other" for a side of the
    // house; "Description" first for areas after the room's own); items of
    // sections the kind does not list stay.
    void m_CreateDescriptionItems(Factory* pFactory);
    // The item of the section, made through the factory when missing, then
    // given the section's name and code, this area's room and index. Null
    // when the factory makes none.
    CRoomItem* m_EnsureSectionItem(Factory* pFactory, const CString& strName, int32_t nCode);
    CRoomItem* m_FindSectionItem(const CString& strName) const;
    // The text chosen for the section, empty when there is none.
    CString m_GetSectionText(const CString& strName) const;
    // ", " + name for every description item of the code that is not
    // auto-created and has a name.
    CString m_GetSectionCodeText(int32_t nCode) const;

    // ---- sizes and title ----
    // The larger size first, each in metres and in feet and inches; the
    // second set follows after " plus ".
    CString m_GetSizeText(bool bCoarse) const;
    bool m_IsSizesInDescription() const;
    // With "automatic", sizes show on plain rectangular rooms larger than
    // 1500 in both directions, and only when the plan shows some unit.
    bool m_IsSizesOnPlan(bool bMetresShown, bool bFeetShown) const;
    // A title other than the two defaults.
    bool m_HasTitle() const;


    // ==== naming from the room-names dialog ====
    // A non-empty name becomes the title's name ("Changed room name"): a
    // balcony name takes the room out of the square-area total and hollows
    // its walls, leaving a balcony name puts both back; the room type
    // follows the name's category; the dialogs close and the room's side
    // list shows (survey/NamedAreaNaming.cpp, which knows the names).
    void m_RenameFromDialog(Quorin::IPlanInterface* pInterface, const CString& strName);
    // The title loses its name and is hidden, the area becomes unnamed
    // (kind 14) and the room is selected ("Changed room name").
    void m_ClearName(Quorin::IPlanInterface* pInterface);
    // The same as the surveyor's choice to leave the area unnamed ("Leave
    // unnamed").
    void m_LeaveUnnamed(Quorin::IPlanInterface* pInterface);
    // Shows the room-names dialog for this area (a default name in
    // brackets shows as an empty box), closes the plan menu and redraws.
    // Defined with the dialog (screens/UIDlgRoomNames.cpp); nothing below
    // the application calls it.
    void m_ShowNamesDialog(Quorin::IPlanInterface* pInterface);
    // ==== end of naming ====

    // ---- record ----
    bool m_Save(CArchive& ar);
    // False when a description item, the title or a size label cannot be
    // read; a short read raises the stream's failure.
    bool m_Load(CArchive& ar, Factory* pFactory, CRoom* pRoom, int32_t nVersion);
    // The text of a failure raised while an area was read (UTF-8), as the
    // room reports it.
    static CString m_GetFailureText(const char* pszWhat);

private:
    // Fills in whatever the factory did not make.
    void m_CompleteParts();
    // The area's description items, its title and its four size labels.
    std::vector<CRoomItem*> m_GetPlacedItems() const;
    // The title's rectangle, from a freshly built drawing when none is
    // cached.
    CMRect m_GetTitleRectForMeasures(CZORMapping* pMapping);
    void m_UpdateItemMeasures(CZORMapping* pMapping, bool bShrink, const CZORObject* pSelected, int nSet);

    CRoom* m_pRoom;
    int32_t m_bTitleOnPlan = 0;
    bool m_bMadeAfterLoad = false;
    int32_t m_nSizesInDescription = -1;
    int32_t m_nSizesOnPlan = -1;
    int32_t m_nKind = kKindNone;
    CMRect m_rcArea;
    std::vector<std::unique_ptr<CRoomItem>> m_Items;
    std::unique_ptr<CRoomItemTitleRoom> m_pTitleItem;
    std::unique_ptr<Quorin::Measures> m_pMeasures;
    std::unique_ptr<Quorin::Measures> m_pMeasures2;
};
