// Stand-ins for creator operations built with the quick and copied rooms.

#include "roomcreator/RoomCreatorEdit.h"

void CRoomCreator_Edit::m_StartCopyMode(CZORInterface* /*pInterface*/) { m_bCopyMode = true; }
