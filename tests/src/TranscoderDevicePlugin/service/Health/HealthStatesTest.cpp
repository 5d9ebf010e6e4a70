// The one mapping of a failed login to a health state, which the running client's model and
// the command line's own login round both use: each error pair against its state word.

#include <DevNetKit/DevNetKit.h>
#include <gtest/gtest.h>

#include <string>

#include "logical/PluginErrors.h"
#include "service/Health/HealthStates.h"

namespace TranscoderDevicePlugin {
namespace {

TEST(HealthStatesTest, NamesEveryLoginFailureByItsState) {
  struct Case {
    uint32_t dwModule;
    int iCode;
    const char* szState;
  };
  const Case arrCases[] = {
      {kErrorModuleSdk, DNK_PASSWORD_ERROR, "refused"},
      {kErrorModuleSdk, DNK_USER_LOCKED, "refused"},
      {kErrorModuleSdk, DNK_NETWORK_FAIL_CONNECT, "unreachable"},
      {kErrorModuleSdk, DNK_NETWORK_RECV_TIMEOUT, "unreachable"},
      {kErrorModuleSdk, DNK_PROTOCOL_ERROR, "unreachable"},
      {kErrorModuleSdk, DNK_IPSERVER_NOT_FOUND, "unreachable"},
      {kErrorModuleNameResolution, 2, "unreachable"},
      {kErrorModulePlugin, static_cast<int>(kErrorNotTranscoder), "wrong-mode"},
      {kErrorModulePlugin, static_cast<int>(kErrorTooManyLogins), "offline"},
      {kErrorModuleSdk, 12345, "offline"},
  };
  for (const Case& c : arrCases) {
    EXPECT_EQ(
        std::string(HealthStateName(StateOfLoginFailure(static_cast<int>(c.dwModule), c.iCode))),
        c.szState)
        << "module " << c.dwModule << ", code " << c.iCode;
  }
}

}  // namespace
}  // namespace TranscoderDevicePlugin
