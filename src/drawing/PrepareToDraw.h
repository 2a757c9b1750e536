#pragma once

// The platform's part of the prepare-to-draw pass: the drawings of the plan
// made ready before a paint. The interface owns one when the platform
// installs it.

class CZORDrawTextMeasurer;
class CZORMapping;
class CTracker;

namespace Quorin {
class IPlanInterface;
}

class PrepareToDraw {
public:
    PrepareToDraw() = default;
    virtual ~PrepareToDraw() = default;

    PrepareToDraw(const PrepareToDraw&) = delete;
    PrepareToDraw& operator=(const PrepareToDraw&) = delete;

    // While a tracker runs: the plan laid out, then the tracker's own
    // drawings.
    virtual void m_PrepareToDraw(Quorin::IPlanInterface* /*pInterface*/, CZORMapping* /*pMapping*/,
                                 CZORDrawTextMeasurer* /*pMeasurer*/, CTracker* /*pTracker*/)
    {
    }
    virtual void m_DrawObject(Quorin::IPlanInterface* /*pInterface*/, CZORMapping* /*pMapping*/,
                              CZORDrawTextMeasurer* /*pMeasurer*/, CTracker* /*pTracker*/)
    {
    }
};
