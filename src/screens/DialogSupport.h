#pragma once

// What the dialog classes share: the interface a page answers to, posting
// work for later, the handler name of a released element, and finding
// again the plan objects a dialog keeps. Dialogs keep plan objects by id (a
// room's id, an area's place in its room, a wall's id), never by pointer:
// the plan may change under an open dialog, and work for an object that is
// gone does nothing.

#include "foundation/CString.h"

#include <cstdint>
#include <functional>

class CNamedArea;
class CRoom;
class CUIEltObject;
class CUIMain;
class CWall;
class CZORBaseApp_Edit;
class CZORData;
class CZORInterface;

// The interface of the page's application; none before there is one.
CZORInterface* PageInterface(const CUIMain* pPage, CZORBaseApp_Edit* pApp = nullptr);
// Posts the work; it runs with the interface, and not at all without one.
void PostForInterface(const CUIMain* pPage, CZORBaseApp_Edit* pApp, std::function<void(CZORInterface*)> fnWork);
// The element's release handler, else its click handler.
CString HandlerOf(const CUIEltObject* pElement);

// A named area kept as its room's id and its place in the room.
struct AreaRef {
    int32_t m_nRoomId = -1;
    int m_nIndex = -1;
};
AreaRef RefOf(const CNamedArea* pArea);
CRoom* FindRoom(CZORData* pData, int32_t nRoomId);
CNamedArea* FindNamedArea(CZORData* pData, const AreaRef& ref);
// The plan's current room; none without a plan.
CRoom* CurrentRoom(CZORInterface* pInterface);
