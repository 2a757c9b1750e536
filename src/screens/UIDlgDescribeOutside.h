#pragma once

// Choosing a side of the house to describe: four links laid out like a
// compass of the house (rear at the top, front at the bottom). A side the
// current floor has no room for does nothing and the page stays open.

#include "screens/DialogSupport.h"
#include "ui/UIMain.h"

class CUIDlgDescribeOutside : public CUIDialog {
public:
    CUIDlgDescribeOutside();

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};
