// C API calls that fail before any network traffic: unknown handles, bad arguments, and
// the per-thread last error.

#include <gtest/gtest.h>

#include <thread>

#include "DevNetKit/DevNetKit.h"

// Each value here is a handle never returned by DNK_Login: negative, small positive, arbitrary and
// the largest int32_t. Every call that takes a handle must fail on it and set DNK_INVALID_HANDLE
// before any socket is opened.
TEST(ApiArguments, UnknownHandlesFailWithInvalidHandle) {
  uint8_t arrBuffer[1020] = {};
  uint32_t arrStatus[1] = {};
  uint32_t dwReturned = 0;
  const uint8_t arrSetup[20] = {};
  for (int32_t lHandle : {-1, -2, 12345, 0x7FFFFFFF}) {
    // The other arguments are well formed, so the handle alone decides the failure.
    EXPECT_EQ(DNK_GetConfig(lHandle, 1024, 0, arrBuffer, sizeof(arrBuffer), &dwReturned), 0);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
    EXPECT_EQ(DNK_GetDeviceConfig(lHandle, 9101, 1, arrBuffer, 72, arrStatus, arrBuffer, 116), 0);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
    EXPECT_EQ(DNK_SetDeviceConfig(lHandle, 9102, 1, arrBuffer, 72, arrStatus, arrBuffer, 116), 0);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
    EXPECT_EQ(DNK_SetConfig(lHandle, 9108, -1, arrBuffer, 68), 0);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
    // DNK_SetupAlarmChannel reports failure with -1, like DNK_Login, while the other calls here
    // report it with 0.
    EXPECT_EQ(DNK_SetupAlarmChannel(lHandle, arrSetup), -1);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
    EXPECT_EQ(DNK_CloseAlarmChannel(lHandle), 0);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
    EXPECT_EQ(DNK_Logout(lHandle), 0);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
  }
}

// Each row breaks exactly one argument of an otherwise valid login: null or empty address, port 0,
// null, empty or 33-character user, null password, null info pointer. Login must return -1 with
// DNK_PARAMETER_ERROR.
TEST(ApiArguments, BadLoginAndResolveArgumentsAreRefused) {
  DNK_DEVICEINFO struInfo{};
  const std::string strLongUser(33, 'u');
  struct SLogin {
    const char* pszAddress;
    uint16_t wPort;
    const char* pszUser;
    const char* pszPassword;
    DNK_DEVICEINFO* pInfo;
  };
  const SLogin arrLogins[] = {
      {nullptr, 8000, "admin", "pw", &struInfo},
      {"", 8000, "admin", "pw", &struInfo},
      {"127.0.0.1", 0, "admin", "pw", &struInfo},
      {"127.0.0.1", 8000, nullptr, "pw", &struInfo},
      {"127.0.0.1", 8000, "", "pw", &struInfo},
      {"127.0.0.1", 8000, strLongUser.c_str(), "pw", &struInfo},
      {"127.0.0.1", 8000, "admin", nullptr, &struInfo},
      {"127.0.0.1", 8000, "admin", "pw", nullptr},
  };
  for (const auto& l : arrLogins) {
    EXPECT_EQ(DNK_Login(l.pszAddress, l.wPort, l.pszUser, l.pszPassword, l.pInfo), -1);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_PARAMETER_ERROR});
  }

  // The resolve rows give no name or serial, a 65-byte name or serial, or a null pointer with a
  // non-zero length. Nothing listens on port 7071, so only argument checking can produce
  // DNK_PARAMETER_ERROR.
  char szAddress[65];
  uint32_t dwPort = 0;
  const uint8_t arrKey[65] = {'A'};
  struct SResolve {
    const uint8_t* pName;
    uint32_t dwNameLen;
    const uint8_t* pSerial;
    uint32_t dwSerialLen;
  };
  const SResolve arrResolves[] = {
      {nullptr, 0, nullptr, 0}, {arrKey, 65, nullptr, 0}, {nullptr, 0, arrKey, 65},
      {nullptr, 3, nullptr, 0}, {nullptr, 0, nullptr, 3},
  };
  for (const auto& r : arrResolves) {
    EXPECT_EQ(DNK_GetDeviceAddressByResolveServer("127.0.0.1", 7071, r.pName, r.dwNameLen,
                                                  r.pSerial, r.dwSerialLen, szAddress, &dwPort),
              0);
    EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_PARAMETER_ERROR});
  }
}

// The main thread sets DNK_INVALID_HANDLE and the second thread sets DNK_PARAMETER_ERROR. The main
// thread must still read its own value afterwards. Joining before reading dwOtherThread orders the
// second thread's write before the check.
TEST(ApiArguments, LastErrorIsPerThread) {
  EXPECT_EQ(DNK_Logout(-1), 0);
  uint32_t dwOtherThread = 0;
  std::thread([&] {
    DNK_DEVICEINFO struInfo{};
    DNK_Login(nullptr, 1, "a", "b", &struInfo);
    dwOtherThread = DNK_GetLastError();
  }).join();
  EXPECT_EQ(dwOtherThread, uint32_t{DNK_PARAMETER_ERROR});
  EXPECT_EQ(DNK_GetLastError(), uint32_t{DNK_INVALID_HANDLE});
}
