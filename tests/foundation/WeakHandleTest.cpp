/*
 * Checks that a weak handle answers its object while that object lives and null afterwards,
 * whatever later occupies the same memory. Handles belong to one object, so copying or assigning
 * the object does not carry them over.
 */
#include "foundation/WeakHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

struct Floor : WeakTarget {
    int nNumber = 0;
};

} // namespace

TEST(WeakHandle, AnswersItsObjectUntilTheObjectIsDestroyed)
{
    auto pFloor = std::make_unique<Floor>();
    const WeakHandle handle(pFloor.get());
    const WeakHandle<Floor> copy = handle;
    const AnyWeakHandle any = handle;
    EXPECT_EQ(handle.m_Get(), pFloor.get());
    EXPECT_EQ(copy.m_Get(), pFloor.get());
    EXPECT_TRUE(any.m_IsAlive());

    pFloor.reset();
    EXPECT_EQ(handle.m_Get(), nullptr);
    EXPECT_EQ(copy.m_Get(), nullptr);
    EXPECT_FALSE(any.m_IsAlive());

    // Empty handles answer nothing.
    EXPECT_EQ(WeakHandle<Floor>().m_Get(), nullptr);
    EXPECT_EQ(WeakHandle<Floor>(nullptr).m_Get(), nullptr);
    EXPECT_FALSE(AnyWeakHandle().m_IsAlive());
}

TEST(WeakHandle, ACopyOfTheObjectIsAnotherObjectWithHandlesOfItsOwn)
{
    auto pFirst = std::make_unique<Floor>();
    const WeakHandle first(pFirst.get());
    auto pCopy = std::make_unique<Floor>(*pFirst);
    const WeakHandle copy(pCopy.get());
    Floor assigned;
    const WeakHandle target(&assigned);
    // Assignment overwrites the value of an object that already has a handle, and that handle must
    // go on answering the object assigned to.
    assigned = *pFirst;

    pFirst.reset();
    EXPECT_EQ(first.m_Get(), nullptr);
    EXPECT_EQ(copy.m_Get(), pCopy.get()) << "the copy lives on after the first goes";
    EXPECT_EQ(target.m_Get(), &assigned) << "an assigned object keeps its own handles";

    const WeakHandle beforeCopy(pCopy.get());
    const Floor second(*pCopy);
    pCopy.reset();
    EXPECT_EQ(beforeCopy.m_Get(), nullptr) << "a handle never passes to a copy";
    EXPECT_EQ(WeakHandle(&second).m_Get(), &second);
}

TEST(WeakHandle, ANewObjectAtTheFreedAddressIsNotAnswered)
{
    alignas(Floor) unsigned char storage[sizeof(Floor)];
    Floor* pOld = new (storage) Floor();
    pOld->nNumber = 1;
    const WeakHandle old(pOld);
    // Ending the object by hand keeps its storage, so the next one is built at exactly the same
    // address.
    pOld->~Floor();

    Floor* pNew = new (storage) Floor();
    pNew->nNumber = 2;
    // Without equal addresses the next check would prove nothing, as a bare pointer comparison
    // could also tell the two apart.
    ASSERT_EQ(static_cast<void*>(pNew), static_cast<void*>(pOld));
    EXPECT_EQ(old.m_Get(), nullptr);
    EXPECT_EQ(WeakHandle(pNew).m_Get(), pNew);
    pNew->~Floor();
}
