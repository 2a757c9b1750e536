#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CMPoint;
class CMVector;
class CLine;
class CLineSpan;
class CMRect;
class CMQuad;
class CMPolygon;
class CMPolygonHolder;
class CPoint;
class CSize;
class CRect;

class CQuad;
class CBezier;
class CCurves;
class CHandleTransform;
class CWallCurve;
class CDrawTransform;
class CDrawItemSnapshot;

class CDPoint;
class CDRect;
class CZORMapping;
