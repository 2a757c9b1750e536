#pragma once

// Gives a variable a value for a scope and puts back the value it had,
// however the scope ends (a return or an exception).

#include <utility>

template<typename T>
class ScopedAssign {
public:
    ScopedAssign(T& target, T value) : m_rTarget(target), m_Before(std::exchange(target, std::move(value))) {}
    ~ScopedAssign() { m_rTarget = std::move(m_Before); }
    ScopedAssign(const ScopedAssign&) = delete;
    ScopedAssign& operator=(const ScopedAssign&) = delete;

private:
    T& m_rTarget;
    T m_Before;
};
