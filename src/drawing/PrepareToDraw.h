#pragma once

// The platform's part of the prepare-to-draw pass: the drawings of the plan
// made ready before a paint. The interface owns one when the platform
// installs it.

class CZORData;
class CZORDrawTextMeasurer;
class CZORMapping;

class PrepareToDraw {
public:
    PrepareToDraw() = default;
    virtual ~PrepareToDraw() = default;

    PrepareToDraw(const PrepareToDraw&) = delete;
    PrepareToDraw& operator=(const PrepareToDraw&) = delete;

    virtual void m_PreparePlan(CZORData* pData, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer) = 0;
};
