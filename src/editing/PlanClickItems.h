#pragma once

// The click items of the plan's owners that the editing layer makes, by
// group, for the click list's rebuild: the hyper lists' entries and the
// measures of a room in its menu mode so far. The other groups (walls, room
// items, fills, corners, sizes, handles) add nothing until their click items
// are there.

#include "drawing/ClickListHost.h"

class CZORInterface;

void AddPlanClickItems(CZORInterface* pInterface, CClickList& list, ClickGroup group, CZORObject* pOwner,
                       CZORDrawTextMeasurer* pMeasurer);
