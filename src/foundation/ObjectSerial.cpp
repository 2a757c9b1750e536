#include "foundation/ObjectSerial.h"

namespace {

// Main thread only, like every object that carries one. 0 is never given,
// so it can stand for "no object".
uint64_t g_nLastSerial = 0;

} // namespace

ObjectSerial::ObjectSerial()
    : m_nValue(++g_nLastSerial)
{
}

ObjectSerial::ObjectSerial(const ObjectSerial&)
    : m_nValue(++g_nLastSerial)
{
}
