#pragma once

// The number pad as the interface owns it (at most one open); the number
// pads derive from it.

class CZORDrawing;
class CZORDrawTextMeasurer;

class CNumberPadBase {
public:
    CNumberPadBase() = default;
    virtual ~CNumberPadBase() = default;

    CNumberPadBase(const CNumberPadBase&) = delete;
    CNumberPadBase& operator=(const CNumberPadBase&) = delete;

    virtual void m_Draw(CZORDrawing& /*drawing*/, CZORDrawTextMeasurer* /*pMeasurer*/) {}
};
