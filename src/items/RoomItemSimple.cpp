/*
 * Builds the small item kinds and gives the custom item its stored state. Apart from the custom
 * item, the classes here just hand their parts to CRoomItem and, where they take a wall, set it.
 * The custom item's option bits, wall fill and polygon come either from the archive, behind the
 * common record, or from survey attributes. m_Save and m_Load must keep the same field order and
 * widths.
 */
#include "items/RoomItemSimple.h"

#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "geometry/DrawTransform.h"
#include "items/ItemSize.h"
#include "items/RoomItemExtender.h"

namespace {

// Files above these versions hold the custom item's option bits and its
// wall fill.
constexpr int32_t kVersionOptionBitsLast = 510700;
// The test is "greater than", so 7010100 is the first version with a wall fill, the same one from
// which the common record carries its height and EPC values.
constexpr int32_t kVersionWallFillLast = 7010099;

} // namespace

// ---- CRoomItemCustom ----

CRoomItemCustom::CRoomItemCustom(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                                 Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    // CRoomItem is a virtual base here, so a class derived from this one must construct CRoomItem
    // itself and the initialiser above is then skipped. This call still runs.
    m_SetWall(pWall);
}

CRoomItemCustom::~CRoomItemCustom() = default;

bool CRoomItemCustom::m_BlocksWallLabel(bool /*bFlag*/) const
{
    return true;
}

bool CRoomItemCustom::m_Save(CArchive& ar)
{
    if (!CRoomItem::m_Save(ar))
        return false;
    // Stored as a single byte, so only values from 0 to 255 survive; the modes 1 to 3 fit.
    ar << static_cast<unsigned char>(m_nOptionBits);
    ar << m_nWallFill;
    // The polygon follows only a fill other than 0; the reader decides by the value just written
    // whether to expect one.
    if (m_nWallFill != 0)
        return m_Polygon.m_Save(ar);
    return true;
}

bool CRoomItemCustom::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                             int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    if (nVersion > kVersionOptionBitsLast) {
        // Read as the byte that m_Save wrote. Reading straight into the int32_t member would take
        // four bytes and shift every later field.
        unsigned char nBits = 0;
        ar >> nBits;
        m_nOptionBits = nBits;
    }
    if (nVersion > kVersionWallFillLast)
        ar >> m_nWallFill;
    // Stands outside the version test because a new item starts with fill 0, so an older file
    // skips the polygon as well. Loading into an item that already has a fill would break this.
    if (m_nWallFill != 0)
        return m_Polygon.m_Load(ar);
    return true;
}

CRoomItem::AttributeList CRoomItemCustom::m_ReadEPCAttributes(const AttributeList& node)
{
    // The base class supplies the whole return value; the two attributes below change the item but
    // not the list handed back.
    AttributeList result = CRoomItem::m_ReadEPCAttributes(node);
    // The attributes may come in either order, and a repeated one overwrites the earlier. A
    // polygon is taken even when the fill is 0, but m_Save then leaves it out.
    for (const auto& attribute : node) {
        if (attribute.first == CString(L"wallfill")) {
            m_nWallFill = Text::m_String2Int(attribute.second.imp);
        } else if (attribute.first == CString(L"fillpoly")) {
            // "x/y:x/y..." is the polygon text "x,y x,y ..." written so that
            // it can stand in an attribute.
            CString strPoints = attribute.second;
            // Works on a copy, as the attribute list is const. "0/0:500/0:500/300" becomes "0,0
            // 500,0 500,300".
            strPoints.Replace(CString(L"/"), CString(L","));
            strPoints.Replace(CString(L":"), CString(L" "));
            m_Polygon = CMPolygon(strPoints);
            m_Polygon.m_RecalcBounds();
        }
    }
    return result;
}

// ---- CRoomItemSpace ----

CRoomItemSpace::CRoomItemSpace(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                               Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    // CRoomItem is an ordinary base here, so the initialiser above runs for derived classes too.
    m_SetWall(pWall);
}

CRoomItemSpace::~CRoomItemSpace() = default;

// ---- CRoomItemWall ----

CRoomItemWall::CRoomItemWall(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                             Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

CRoomItemWall::~CRoomItemWall() = default;

// ---- the tool items ----

CRoomItemSplitter::CRoomItemSplitter(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                     Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, -1, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

CRoomItemSplitter::~CRoomItemSplitter() = default;

// Takes no wall and sets none. CRoomItem::m_Save refuses an item while its wall is null, so the
// common record cannot be written for it in that state.
CRoomItemExternalRoom::CRoomItemExternalRoom(CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                             Quorin::ItemMetaDraw* pItemMetaDraw,
                                             Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, -1, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
}

CRoomItemExternalRoom::~CRoomItemExternalRoom() = default;

CRoomItemAddCurve::CRoomItemAddCurve(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                     Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

CRoomItemAddCurve::~CRoomItemAddCurve() = default;

CRoomItemAddDiag::CRoomItemAddDiag(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                   Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    // The item is given a wall even though its m_IsWallItem answers false, so that answer does not
    // mean the wall is null.
    m_SetWall(pWall);
}

CRoomItemAddDiag::~CRoomItemAddDiag() = default;

CRoomItemAddTitle::CRoomItemAddTitle(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                     Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    // As with the diagonal marker, the wall is set although m_IsWallItem answers false.
    m_SetWall(pWall);
}

CRoomItemAddTitle::~CRoomItemAddTitle() = default;
