/*
 * Checks that KILN_LoadDSo gives a handle usable with dlsym for an installed library, and null for
 * a DLL name, a missing path or a null name. KILN_FreeDSo takes null without harm.
 */
#include <Kiln/KilnDso.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(KilnDsoTest, LoadsPresentLibrariesOnly) {
  void* pHandle = KILN_LoadDSo("libm.so.6");
  ASSERT_NE(pHandle, nullptr);
  EXPECT_NE(dlsym(pHandle, "cos"), nullptr);
  KILN_FreeDSo(pHandle);
  EXPECT_EQ(KILN_LoadDSo("PACKET.dll"), nullptr);
  EXPECT_EQ(KILN_LoadDSo("/no/such/library.so"), nullptr);
  EXPECT_EQ(KILN_LoadDSo(nullptr), nullptr);
  KILN_FreeDSo(nullptr);
}

}  // namespace
