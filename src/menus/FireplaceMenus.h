#pragma once

// The menus of fireplaces, radiators and the compass. In the energy survey
// the fireplace menu offers its survey types and the radiator menu its
// valve; the radiator menu switches whether radiators show on the plan.

#include "menus/RoomItemMenu.h"

class CRoomItemFireplace;
class CRoomItemRadiator;

namespace Quorin {

class RoomItemFireplaceEditor;

class RoomItemFireplaceMenu : public RoomItemMenu {
public:
    // The radios' actions go to the fireplace's editor.
    RoomItemFireplaceMenu(CRoomItemFireplace* pFireplace, RoomItemFireplaceEditor* pEditor);
    void m_BuildRows(CZORInterface* pInterface) override;

private:
    CRoomItemFireplace* m_pFireplace;
    RoomItemFireplaceEditor* m_pEditor;
};

class RoomItemRadiatorMenu : public RoomItemMenu {
public:
    explicit RoomItemRadiatorMenu(CRoomItemRadiator* pRadiator);
    void m_BuildRows(CZORInterface* pInterface) override;

private:
    CRoomItemRadiator* m_pRadiator;
};

// "Edit direction" places the compass anew; "Delete" removes it.
class RoomItemCompassMenu : public RoomItemMenu {
public:
    using RoomItemMenu::RoomItemMenu;
    void m_BuildRows(CZORInterface* pInterface) override;
};

} // namespace Quorin
