// Builds without sanitizers link mimalloc in place of glibc's allocator. The
// link gives no error when the library is left out (nothing names one of
// its symbols), so the test asks the allocator itself whether the blocks
// the program gets are its own.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <string>

TEST(Allocator, TheProgramsBlocksComeFromTheLinkedAllocator)
{
#ifndef QUORIN_ALLOCATOR_MIMALLOC
    GTEST_SKIP() << "this build keeps the system's allocator";
#else
    using InHeap = bool (*)(const void*);
    const auto inHeap = reinterpret_cast<InHeap>(dlsym(RTLD_DEFAULT, "mi_is_in_heap_region"));
    ASSERT_NE(inHeap, nullptr) << "mimalloc is not loaded";
    const auto item = std::make_unique<double>(1.5);
    const std::wstring text(200, L'x');
    void* block = std::malloc(48);
    EXPECT_TRUE(inHeap(item.get()));
    EXPECT_TRUE(inHeap(text.data()));
    EXPECT_TRUE(inHeap(block));
    std::free(block);
#endif
}
