/*
 * Sets up the creator's state and answers the geometric questions that its drawing and completion
 * ask. The answers are worked out anew on each call from the corner list, the span corners and the
 * main-wall lines, and leave them unchanged. The span end found for the first corner also goes
 * into the closing inputs.
 */
#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCCompletion.h"

#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

namespace {

// How far from the wall leaving a corner an existing wall may lie and still
// be the one it runs along.
constexpr int kAttachDistance = 500;

} // namespace

// Floor, item and wall are not owned and must outlive the creator. m_pInterface stays null here.
CRoomCreator_Edit::CRoomCreator_Edit(CFloor* pFloor, CWall* pMainWall, CRoomItem* pItem, int32_t nMainWallOffset,
                                     bool bDocked, int32_t nInternalThickness)
    : m_SpanStart(this, nullptr, 0, true, false, false, false, nInternalThickness)
    , m_SpanEnd(this, nullptr, 0, false, true, false, false, nInternalThickness)
    , m_pFloor(pFloor)
    , m_pItem(pItem)
    , m_pMainWall(pMainWall)
    , m_nMainWallOffset(nMainWallOffset)
    , m_bDocked(bDocked)
    , m_pCompletion(std::make_unique<CRCCompletion>())
{
}

// Defined here because the header only declares CRCCompletion, and the unique_ptr needs the full
// type to delete it.
CRoomCreator_Edit::~CRoomCreator_Edit() = default;

int CRoomCreator_Edit::m_GetSpanEndNear(int nThickness) const
{
    if (m_ChosenCorners.m_GetSize() < 2)
        return -1;
    const CRCChosenCorner& first = m_ChosenCorners.m_GetFirst();
    const double dToStart = first.m_GetPoint().m_DistanceTo(m_SpanStart.m_GetPoint());
    // A flagged first corner swaps the answer and never gives -1. With thickness 100 and 40 from
    // the start, it gives 1, while an unflagged one gives 0.
    if (first.m_bOnMainWall)
        return dToStart < nThickness ? 1 : 0;
    if (dToStart < nThickness)
        return 0;
    if (first.m_GetPoint().m_DistanceTo(m_SpanEnd.m_GetPoint()) < nThickness)
        return 1;
    return -1;
}

CWallSection* CRoomCreator_Edit::m_GetAttachSection(CZORMapping& mapping) const
{
    const int nIndex = m_ChosenCorners.m_GetLastNonPotentialIndex();
    if (m_pFloor == nullptr || nIndex < 0)
        return nullptr;
    const CMPoint ptCorner = m_ChosenCorners.m_GetAt(nIndex).m_GetPoint();
    const CLine segment(ptCorner, m_ChosenCorners.m_GetNext(nIndex).m_GetPoint());
    // The wall is searched for at the middle of the segment, but its section is taken where the
    // corner projects onto it.
    CWall* pWall = m_pFloor->m_FindWallAtWithin(&mapping, segment.m_GetMidPoint(), kAttachDistance);
    if (pWall == nullptr || !pWall->m_GetDirection().m_IsParallel(segment.m_vDir))
        return nullptr;
    const CNormalWall* pNormal = pWall->m_GetNormalWall();
    if (pNormal == nullptr)
        return nullptr;
    CWallSection* pSection = pNormal->m_GetSectionAt(pWall->m_GetProjectedOffset(ptCorner));
    return pSection != nullptr && pSection->m_IsOnPerimeter() ? pSection : nullptr;
}

bool CRoomCreator_Edit::m_IsLastCornerValid(CZORMapping& mapping, int nThickness) const
{
    if (m_ChosenCorners.m_CountReal() <= 1)
        return true;
    return CRCCompletion::m_IsLastCornerValid(*this, mapping, m_pFloor, nThickness);
}

RCClosingInputs CRoomCreator_Edit::m_GetClosingInputs(int nThickness) const
{
    RCClosingInputs inputs;
    inputs.bPositiveTurn = m_bPositiveTurn;
    inputs.bMainWall = m_pMainWall != nullptr;
    inputs.lineMainFace = m_lineMainFace;
    inputs.lineTrial = m_lineTrial;
    inputs.lineTrialInner = m_lineTrialInner;
    inputs.nSpanEndNear = m_GetSpanEndNear(nThickness);
    inputs.nTolerance = nThickness;
    inputs.lineMainCentre = m_lineMainCentre;
    return inputs;
}
