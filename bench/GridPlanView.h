#pragma once

// The plan view benchmarks' set-up: a private data folder for the test
// platform's application, and the 10 x 10 floor of bench/GridPlan.h in the
// document of its interface, fitted into the 1025 x 685 view with its middle
// room current.

#include "BenchCanvas.h"
#include "GridPlan.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/Room.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace benchplan {

// A new folder under the temporary folder, made the application's data
// folder.
inline std::filesystem::path MakeDataFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorin-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    FileSystem::m_SetAppSupportFolder(Text::m_FromUtf8(pattern));
    return pattern;
}

// The floor in a new document of the interface; its middle room (the 45th)
// current, and returned.
inline CRoom* SetUpGridView(CZORInterface* pIfc)
{
    using benchcanvas::kHeight;
    using benchcanvas::kWidth;
    SetScreenRect(CRect(0, 0, kWidth, kHeight));
    CZORData_Edit* pData = pIfc->m_GetDataEdit();
    pData->m_NewDocument(false);
    CFloor* pFloor = pData->m_GetCurrentFloor();
    AddGridRooms(pFloor, kRooms);
    CZORMapping* pMapping = pIfc->m_GetMapping();
    const int nExtent = kRooms * (kRoomSize + kWall) + 2 * 200;
    pMapping->m_SetBaseScale(static_cast<double>(kHeight - 20) / nExtent);
    pMapping->m_SetZoom(1);
    pMapping->m_SetOrigin(CMPoint(0, 0));
    pMapping->m_SetOffset(CPoint((kWidth - (kHeight - 20)) / 2, 14));
    for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
        pRoom->m_RunRecalculation(pData, pMapping, false);
    CRoom* pCurrent = pFloor->m_GetRooms().m_GetRooms()[44];
    pFloor->m_SetCurrentRoom(pCurrent);
    pData->m_SetCurrentRoomOnly(pCurrent);
    return pCurrent;
}

} // namespace benchplan
