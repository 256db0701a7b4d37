/*
 * Eight threads race to the first Instance() call of one singleton type. The checks then want one
 * shared object, constructed once, and a separate object with its own state for a second type.
 */
#include "core/system/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_constructed{0};

class Pool : public Quillmoor::System::Singleton<Pool> {
public:
    Pool() { ++g_constructed; }
    int items = 0;
};

class OtherPool : public Quillmoor::System::Singleton<OtherPool> {
public:
    int items = 0;
};

}  // namespace

TEST(SystemSingleton, CreatesOnceAndReturnsTheSameObjectPerType) {
    std::vector<std::thread> threads;
    std::vector<Pool*> seen(8, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Every thread writes its own element, so the vector needs no lock, and join() makes those
        // writes visible to the checks.
        threads.emplace_back([&seen, i] { seen[i] = &Pool::Instance(); });
    }
    for (auto& t : threads)
        t.join();
    for (Pool* p : seen)
        EXPECT_EQ(p, &Pool::Instance());
    EXPECT_EQ(g_constructed.load(), 1);

    Pool::Instance().items = 3;
    EXPECT_EQ(Pool::Instance().items, 3);
    EXPECT_EQ(OtherPool::Instance().items, 0);
    EXPECT_NE(static_cast<void*>(&OtherPool::Instance()), static_cast<void*>(&Pool::Instance()));
}
