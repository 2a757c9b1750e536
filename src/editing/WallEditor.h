#pragma once

// The editing behaviour every wall carries. A wall owns its extender
// (model/WallExtender.h); the wall editor is the extender the editing
// build's factory hands to a wall, one kind for chain walls and one for
// extra walls.

#include "geometry/MLine.h"
#include "geometry/MPoint.h"
#include "model/WallExtender.h"

#include <memory>

class CNormalWall;
class CWall;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORInterface;
class CZORMapping;
class PointerEvents;

namespace Quorin {

class WallNormalEditor;
class WallExtraEditor;
class WallCurveEdit;

class WallEditor : public IWallExtender {
public:
    WallEditor() = default;
    ~WallEditor() override;

    virtual WallEditor* m_AsWallEditor() { return this; }
    virtual WallNormalEditor* m_AsNormalWallEditor() { return nullptr; }
    virtual WallExtraEditor* m_AsExtraWallEditor() { return nullptr; }
    // What the wall works out before it is drawn; nothing here.
    virtual void m_PrepareDisplay(CWall& wall, CZORInterface* pInterface, CZORDrawing* pDrawing,
                                  CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping);
};

// The editor of a chain wall. While a tracker drags part of the wall it
// holds the stretch being dragged as two offsets along the wall, and the
// plan leaves that stretch to the tracker to draw. (0, 0) is the whole wall.
class WallNormalEditor : public WallEditor {
public:
    WallNormalEditor();
    ~WallNormalEditor() override;

    WallNormalEditor* m_AsNormalWallEditor() override { return this; }
    // The wall's size label is placed for the mapping.
    void m_PrepareDisplay(CWall& wall, CZORInterface* pInterface, CZORDrawing* pDrawing,
                          CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping) override;

    // The raw store: the two offsets exactly as given.
    void m_SetDragRange(int nStart, int nEnd)
    {
        m_nDragRangeStart = nStart;
        m_nDragRangeEnd = nEnd;
    }
    // The range from a to b (either order) on a wall of the length, brought
    // into shape: at least 500 long where the wall allows, no piece under
    // 100 left at either end, and the whole wall stored as no range.
    void m_SetDragRange(int a, int b, int nWallLength);
    static void m_NormaliseDragRange(int a, int b, int nWallLength, int& nStart, int& nEnd);
    // The offsets of the section of the wall under the point, as they come.
    void m_SetDragRangeToSection(const CNormalWall& wall, const CMPoint& pt);
    void m_ClearDragRange() { m_SetDragRange(0, 0); }
    bool m_HasDragRange() const { return m_nDragRangeStart != 0 || m_nDragRangeEnd != 0; }
    int m_GetDragRangeStart() const { return m_nDragRangeStart; }
    int m_GetDragRangeEnd() const { return m_nDragRangeEnd; }
    bool m_GetDragRange(int& nStart, int& nEnd) const override
    {
        nStart = m_nDragRangeStart;
        nEnd = m_nDragRangeEnd;
        return m_HasDragRange();
    }
    // The part of the wall that moves: the stretch of the range, or the
    // wall's own line.
    CLine m_GetDragLine(const CWall& wall) const;

    // Shaping a curved wall with its three controls; a new edit replaces
    // the running one.
    void m_StartCurveEdit(CNormalWall* pWall, PointerEvents* pRouter);
    void m_EndCurveEdit();
    WallCurveEdit* m_GetCurveEdit() const { return m_pCurveEdit.get(); }

private:
    int m_nDragRangeStart = 0;
    int m_nDragRangeEnd = 0;
    std::unique_ptr<WallCurveEdit> m_pCurveEdit;
};

// The editor of an extra wall.
class WallExtraEditor : public WallEditor {
public:
    ~WallExtraEditor() override;
    WallExtraEditor* m_AsExtraWallEditor() override { return this; }
    // Unless the wall is hidden: the wall follows its ends again (direction
    // and display list) and the item it belongs to has its list laid out as
    // dragged.
    void m_PrepareDisplay(CWall& wall, CZORInterface* pInterface, CZORDrawing* pDrawing,
                          CZORDrawTextMeasurer* pMeasurer, CZORMapping* pMapping) override;
};

// The chain-wall editor of a wall, or null.
WallNormalEditor* NormalEditorOf(const CWall* pWall);

} // namespace Quorin
