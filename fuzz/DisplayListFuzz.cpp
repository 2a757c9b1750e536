// The display-list record of older plan files: any bytes either load into a
// list or fail cleanly, and a loaded list dumps, measures and hit-tests
// without harm. The first byte chooses the file version (texts carry their
// kind from 4949 on).

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "geometry/Mapping.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t nVersion = (data[0] & 1) != 0 ? 4949 : 4948;
    CXMemFile file;
    file.m_SetContents(data + 1, static_cast<unsigned int>(size - 1));
    CArchive ar(&file, 1);
    CMetaDraw list;
    if (!list.m_LoadLegacy(ar, nVersion))
        return 0;
    list.m_Dump();
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.1);
    list.m_Layout(&mapping, nullptr, true);
    const CMRect rc = list.m_CalcBounds(&mapping);
    list.m_HitTest(rc.m_CenterPoint(), &mapping);
    return 0;
}
