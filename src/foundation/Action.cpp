/*
 * Stores a moved-in callback and runs it synchronously when executed.
 */
#include "foundation/Action.h"

#include <utility>

CAction::CAction(Callback fnCallback)
    : m_fnCallback(std::move(fnCallback))
{
}

bool CAction::m_Execute(int /*nFrom*/)
{
    m_fnCallback();
    return true;
}
