#pragma once

// The item palettes that open under the main toolbar's buttons, one class
// per palette page. Each maps its pictures to items through its table; the
// "more" palette also places the compass, the stairs palette opens the four
// palettes of shaped stairs, and those make their items from the picture's
// name. Small enough to live together.

#include "screens/UITTPalette.h"

class CUITTSubDoors : public CUITTPalette {
public:
    CUITTSubDoors();
};

class CUITTSubWindows : public CUITTPalette {
public:
    CUITTSubWindows();
};

class CUITTSubBaths : public CUITTPalette {
public:
    CUITTSubBaths();
};

class CUITTSubToilets : public CUITTPalette {
public:
    CUITTSubToilets();
};

class CUITTSubBasins : public CUITTPalette {
public:
    CUITTSubBasins();
};

class CUITTSubSinks : public CUITTPalette {
public:
    CUITTSubSinks();
};

class CUITTSubShowers : public CUITTPalette {
public:
    CUITTSubShowers();
};

class CUITTSubRadiators : public CUITTPalette {
public:
    CUITTSubRadiators();
};

class CUITTSubCupboards : public CUITTPalette {
public:
    CUITTSubCupboards();
};

class CUITTSubWorktops : public CUITTPalette {
public:
    CUITTSubWorktops();
};

class CUITTSubHobs : public CUITTPalette {
public:
    CUITTSubHobs();
};

class CUITTSubFireplaces : public CUITTPalette {
public:
    CUITTSubFireplaces();
};

class CUITTSubMore : public CUITTPalette {
public:
    CUITTSubMore();
    // "Compass_MouseUp" starts placing the compass; the rest are items.
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

// Spiral stairs, and the four pictures that open the palettes of shaped
// stairs below the border "borderStairs".
class CUITTSubStairs : public CUITTPalette {
public:
    CUITTSubStairs();
    bool m_HasSubToolbar(CUIEltObject* pElement) const override;
    bool m_OpenSubToolbar(CZORInterface* pInterface, CUIEltObject* pElement) override;
};

// A palette of shaped stairs (1 to 4): every picture is a staircase whose
// picture name is the element's name in lower case, whose side is the word
// after "stairs", "stairsTShape" or "stairsTShapeBend", and whose flights
// the palette's pictures show.
class CUITTSubStairsShapes : public CUITTDraggableItems {
public:
    explicit CUITTSubStairsShapes(int nPalette);
    std::unique_ptr<ItemToAdd> m_CreateItemToAdd(const CString& strButton) override;

private:
    int m_nPalette;
};

class CUITTSubStairs1 : public CUITTSubStairsShapes {
public:
    CUITTSubStairs1()
        : CUITTSubStairsShapes(1)
    {
    }
};

class CUITTSubStairs2 : public CUITTSubStairsShapes {
public:
    CUITTSubStairs2()
        : CUITTSubStairsShapes(2)
    {
    }
};

class CUITTSubStairs3 : public CUITTSubStairsShapes {
public:
    CUITTSubStairs3()
        : CUITTSubStairsShapes(3)
    {
    }
};

class CUITTSubStairs4 : public CUITTSubStairsShapes {
public:
    CUITTSubStairs4()
        : CUITTSubStairsShapes(4)
    {
    }
};
