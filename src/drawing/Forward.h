#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

#include <memory>
#include <vector>

class CMetaDraw;
class CCustomMetaDraw;
class CZORSymbolBase;
class CZORSymbol;

// The application's symbol-name list (drawing/ZORSymbol.h).
using CZORSymbolList = std::vector<std::unique_ptr<CZORSymbol>>;

// The click list and its item bases: screen-space objects that every
// folder above makes.
class ClickItem;
class ClickItemPixels;
class ClickItemMetric;
class ClickItemHybrid;
class CClickList;

namespace Quorin {
class ItemMetaDraw;
class ItemMetaDrawGeneral;
class IDrawing;
}

class CMetaItem;
class CMetaItemPen;
class CMetaItemFill;
class CMetaItemLine;
class CMetaItemRect;
class CMetaItemArc;
class CMetaItemEllipse;
class CMetaItemCircle;
class CMetaItemText;
class CMetaItemStartPolygon;
class CMetaItemEndPolygon;
class CMetaItemHitPoly;
class CZORMapping_Edit;
class CZORDrawing;
class CZORDrawItemPen;
class CZORDrawItemFont;
class FillStyle;
class CZORTextSettings;
class CZORTextBackground;
class CZORDrawTextMeasurer;
class CZORDrawScreenSaveBase;
class CZORPNG;
class CPNGCreator;
class CPNGStore;
