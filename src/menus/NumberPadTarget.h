#pragma once

// What a height pad sizes: it says where the typed value is shown.

#include "geometry/UITypes.h"
#include "model/ZORObject.h"

class CZORMapping;

class CNumberPadTarget : public CZORObject {
public:
    virtual CRect m_GetTargetRect(CZORMapping* pMapping) = 0;
};
