#pragma once

// A weak handle names an object across events: m_Get() answers the object
// while it lives and nullptr once it is destroyed, even when another object
// now lives at its address. The object's class derives from WeakTarget; a
// copy of an object is another object, with handles of its own.
//
//     WeakHandle floor(pFloor);
//     ...                                  // later, maybe after a rebuild
//     if (CFloor* pNow = floor.m_Get())    // the same floor, still there
//         pNow->m_UpdatePerimeter();

#include <memory>

class WeakTarget {
public:
    WeakTarget() = default;
    // A copy starts with no handles, and keeps its own on assignment.
    WeakTarget(const WeakTarget&) noexcept {}
    WeakTarget& operator=(const WeakTarget&) noexcept { return *this; }

protected:
    ~WeakTarget() = default;

private:
    friend class AnyWeakHandle;
    struct Life {};
    // Made for the first handle; going with the object ends every handle.
    mutable std::shared_ptr<Life> m_pLife;
};

// Whether an object of any class still lives; an empty handle answers no.
class AnyWeakHandle {
public:
    AnyWeakHandle() = default;
    explicit AnyWeakHandle(const WeakTarget* pTarget)
    {
        if (pTarget == nullptr)
            return;
        if (!pTarget->m_pLife)
            pTarget->m_pLife = std::make_shared<WeakTarget::Life>();
        m_life = pTarget->m_pLife;
    }

    bool m_IsAlive() const { return !m_life.expired(); }

private:
    std::weak_ptr<const void> m_life;
};

template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(T* pObject)
        : m_pObject(pObject)
        , m_life(pObject)
    {
    }

    // The object, or nullptr once it is gone (or for an empty handle).
    T* m_Get() const { return m_life.m_IsAlive() ? m_pObject : nullptr; }

    operator AnyWeakHandle() const { return m_life; }

private:
    T* m_pObject = nullptr;
    AnyWeakHandle m_life;
};
