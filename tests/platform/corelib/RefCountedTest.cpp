/*
 * Tests CRefCountedThreadSafe and CScopedRefptr. A new object starts with a count of zero, and the
 * last Release deletes it through the virtual destructor. Each CScopedRefptr holds exactly one
 * reference across copy, converting copy, move, self-assignment, reset and swap. Threads adding
 * and dropping references at the same time must still delete the object exactly once.
 */
#include <Corelib/RefCounted.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Corelib::CScopedRefptr;

class CBase : public Corelib::CRefCountedThreadSafe<CBase> {
 public:
  explicit CBase(std::atomic<int>& iDestroyed) : m_iDestroyed(iDestroyed) {}
  virtual ~CBase() { ++m_iDestroyed; }

 private:
  std::atomic<int>& m_iDestroyed;
};

// Deleted through CBase: the destructor must be reached through the virtual one.
class CDerived : public CBase {
 public:
  CDerived(std::atomic<int>& iDestroyed, std::atomic<int>& iDerivedDestroyed)
      : CBase(iDestroyed), m_iDerivedDestroyed(iDerivedDestroyed) {}
  ~CDerived() override { ++m_iDerivedDestroyed; }

 private:
  std::atomic<int>& m_iDerivedDestroyed;
};

TEST(RefCountedTest, CountIsAPlain32BitFieldStartingAtZero) {
  std::atomic<int> iDestroyed{0};
  CBase* pObject = new CBase(iDestroyed);
  // new does not take a reference; the count stays 0 until AddRef.
  EXPECT_EQ(pObject->GetRefCount(), 0);
  // Pins the base layout to a vtable pointer plus one 32-bit count padded to pointer size.
  static_assert(sizeof(Corelib::details::CRefCountedThreadSafeBase) == sizeof(void*) * 2,
                "vtable pointer and one 32-bit count (padded)");
  pObject->AddRef();
  pObject->AddRef();
  EXPECT_EQ(pObject->GetRefCount(), 2);
  pObject->Release();
  EXPECT_EQ(iDestroyed.load(), 0);
  // The count goes from 1 to 0 here, and only this call deletes.
  pObject->Release();
  EXPECT_EQ(iDestroyed.load(), 1);
}

TEST(RefCountedTest, ScopedRefptrHoldsExactlyOneReference) {
  std::atomic<int> iDestroyed{0};
  std::atomic<int> iDerivedDestroyed{0};
  {
    CScopedRefptr<CDerived> srDerived(new CDerived(iDestroyed, iDerivedDestroyed));
    EXPECT_EQ(srDerived->GetRefCount(), 1);
    CScopedRefptr<CBase> srBase(srDerived);  // converting copy
    EXPECT_EQ(srDerived->GetRefCount(), 2);
    EXPECT_TRUE(srBase == srDerived);
    // A move transfers the reference without touching the count and leaves srBase empty.
    CScopedRefptr<CBase> srMoved(std::move(srBase));
    EXPECT_FALSE(srBase);
    EXPECT_EQ(srDerived->GetRefCount(), 2);
    srMoved = srMoved;  // self-assignment keeps the reference
    EXPECT_EQ(srDerived->GetRefCount(), 2);
    CScopedRefptr<CBase> srCopy;
    srCopy = srMoved;
    EXPECT_EQ(srDerived->GetRefCount(), 3);
    srCopy.reset();
    srMoved.reset();
    EXPECT_TRUE(srCopy == nullptr);
    EXPECT_EQ(srDerived->GetRefCount(), 1);
    EXPECT_EQ(iDestroyed.load(), 0);
    CScopedRefptr<CDerived> srOther;
    // swap exchanges pointers without changing the count.
    srOther.swap(srDerived);
    EXPECT_FALSE(srDerived);
    EXPECT_EQ(srOther->GetRefCount(), 1);
  }
  // The scope's end drops the last reference. Both counters reach 1, showing deletion through
  // CBase reached ~CDerived.
  EXPECT_EQ(iDestroyed.load(), 1);
  EXPECT_EQ(iDerivedDestroyed.load(), 1);
}

TEST(RefCountedTest, ThreadsHammeringAddRefAndReleaseDeleteOnce) {
  std::atomic<int> iDestroyed{0};
  CScopedRefptr<CBase> srShared(new CBase(iDestroyed));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Each thread holds its own copy, so the count is at least 5 while they run. Each thread's
    // lambda and its copy are destroyed when the thread finishes, leaving 1 after the joins.
    threads.emplace_back([srMine = srShared] {
      for (int i = 0; i < 20000; ++i) {
        CScopedRefptr<CBase> srCopy(srMine);
        srCopy->AddRef();
        srCopy->Release();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(srShared->GetRefCount(), 1);
  EXPECT_EQ(iDestroyed.load(), 0);
  // The last holders let go on several threads at once: exactly one deletes.
  std::vector<CScopedRefptr<CBase>> holders(8, srShared);
  srShared.reset();
  threads.clear();
  for (CScopedRefptr<CBase>& srHolder : holders) {
    threads.emplace_back([&srHolder] { srHolder.reset(); });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(iDestroyed.load(), 1);
}

}  // namespace
