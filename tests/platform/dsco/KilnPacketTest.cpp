// KILN_LoadDSo("PACKET.dll") passes when discovery can run: this program has Dsco loaded.

#include <Dsco/Dsco.h>
#include <Kiln/KilnDso.h>
#include <gtest/gtest.h>

namespace {

TEST(KilnPacketTest, PacketLibraryMapsToTheLoadedDiscoveryLibrary) {
  DSCO_STATS struStats{};
  ASSERT_EQ(DSCO_GetStats(&struStats), 1);  // Dsco is in the process
  for (const char* pszName : {"PACKET.dll", "packet.DLL"}) {
    void* pHandle = KILN_LoadDSo(pszName);
    EXPECT_NE(pHandle, nullptr) << pszName;
    KILN_FreeDSo(pHandle);
  }
}

}  // namespace
