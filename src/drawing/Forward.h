#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CMetaDraw;

namespace Quorin {
class ItemMetaDraw;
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
