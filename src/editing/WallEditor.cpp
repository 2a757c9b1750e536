#include "editing/WallEditor.h"

#include "model/NormalWall.h"

#include <cstdlib>

namespace Quorin {

WallEditor::~WallEditor() = default;
WallNormalEditor::~WallNormalEditor() = default;
WallExtraEditor::~WallExtraEditor() = default;

} // namespace Quorin

namespace {

// How far a typed length and a drawn length may differ before the wall no
// longer counts as drawn to scale.
constexpr int kOutOfScaleTolerance = 400;

int OutOfScaleFlag(const CNormalWall* pWall, const CLine& line)
{
    if (pWall == nullptr || pWall->m_GetEnteredLength() <= 0 || pWall->m_IsSizeEntered())
        return 0;
    const long long nDrawn = line.m_vDir.m_GetLength();
    const long long nDiff = std::llabs(static_cast<long long>(pWall->m_GetEnteredLength()) - nDrawn);
    return nDiff > kOutOfScaleTolerance ? 1 : 0;
}

} // namespace

int WallDragOutOfScaleFlags(const CNormalWall* pFirst, const CNormalWall* pSecond, const CLine& lineFirst,
                            const CLine& lineSecond)
{
    return OutOfScaleFlag(pFirst, lineFirst) | (OutOfScaleFlag(pSecond, lineSecond) << 8);
}
