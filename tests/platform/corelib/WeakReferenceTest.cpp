/*
 * Tests CWeakReferenceOwner, CWeakReference and CWeakPtr. References handed out by an owner, and
 * their copies, become invalid when the owner is destroyed or calls Invalidate(). A CWeakPtr built
 * on such a reference then returns null. Validity must be readable from other threads while the
 * owner goes away.
 */
#include <Corelib/WeakReference.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using Corelib::CWeakPtr;
using Corelib::details::CWeakReference;
using Corelib::details::CWeakReferenceOwner;

TEST(WeakReferenceTest, DefaultReferenceIsInvalid) {
  CWeakReference ref;
  EXPECT_FALSE(ref.IsValid());
  CWeakPtr<int> ptr;
  EXPECT_EQ(ptr.get(), nullptr);
}

TEST(WeakReferenceTest, OwnerDestructionInvalidatesEveryCopy) {
  int iValue = 5;
  auto pOwner = std::make_unique<CWeakReferenceOwner>();
  CWeakReference ref = pOwner->GetRef();
  CWeakReference copy;
  copy = ref;
  CWeakPtr<int> ptr(pOwner->GetRef(), &iValue);
  CWeakPtr<int> ptrCopy(ptr);
  EXPECT_TRUE(ref.IsValid());
  EXPECT_TRUE(copy.IsValid());
  EXPECT_EQ(ptrCopy.get(), &iValue);
  EXPECT_TRUE(pOwner->HasRefs());
  pOwner.reset();
  EXPECT_FALSE(ref.IsValid());
  EXPECT_FALSE(copy.IsValid());
  EXPECT_EQ(ptr.get(), nullptr);
  EXPECT_EQ(ptrCopy.get(), nullptr);
}

TEST(WeakReferenceTest, InvalidateKillsOldReferencesOnly) {
  CWeakReferenceOwner owner;
  CWeakReference before = owner.GetRef();
  owner.Invalidate();
  EXPECT_FALSE(before.IsValid());
  // After Invalidate the owner reports no outstanding references, even though before still exists.
  EXPECT_FALSE(owner.HasRefs());
  CWeakReference after = owner.GetRef();
  // References taken after Invalidate are valid again, while older ones stay invalid.
  EXPECT_TRUE(after.IsValid());
  EXPECT_FALSE(before.IsValid());
}

TEST(WeakReferenceTest, ValidityIsSafeToReadFromOtherThreads) {
  auto pOwner = std::make_unique<CWeakReferenceOwner>();
  std::atomic<bool> bSawInvalid{false};
  // The reader keeps its own copy of the reference and spins until the owner's destruction makes
  // it invalid.
  std::thread reader([ref = pOwner->GetRef(), &bSawInvalid] {
    while (ref.IsValid()) {
      std::this_thread::yield();
    }
    bSawInvalid = true;
  });
  std::thread taker([&pOwner] {
    for (int i = 0; i < 1000; ++i) {
      CWeakReference ref = pOwner->GetRef();  // GetRef from another thread than the owner's
      (void)ref.IsValid();
    }
  });
  // The taker is joined before the reset, so GetRef is never called on a destroyed owner.
  taker.join();
  pOwner.reset();
  reader.join();
  EXPECT_TRUE(bSawInvalid.load());
}

}  // namespace
