// DNK_Login, DNK_Logout and the process-wide settings of the C API.

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "AlarmCallback.h"
#include "DevNetKit/DevNetKit.h"
#include "ExceptionReporter.h"
#include "LastError.h"
#include "Registry.h"
#include "Timeouts.h"
#include "wire/WireLayout.h"

using namespace DevNetKit;

extern "C" {

// The handle is added to the table only after Login succeeds, so no other call can ever find a
// session that is still logging in. The password may be empty; the user name must hold 1 to
// kMaxUserNameLength characters.
int32_t DNK_Login(const char* pszAddress, uint16_t wPort, const char* pszUserName,
                  const char* pszPassword, DNK_DEVICEINFO* pDeviceInfo) {
  if (pszAddress == nullptr || pszUserName == nullptr || pszPassword == nullptr ||
      pDeviceInfo == nullptr || wPort == 0 || pszAddress[0] == '\0') {
    SetLastError(DNK_PARAMETER_ERROR);
    return -1;
  }
  const std::string strUserName(pszUserName);
  if (strUserName.empty() || strUserName.size() > wire::kMaxUserNameLength) {
    SetLastError(DNK_PARAMETER_ERROR);
    return -1;
  }
  try {
    auto spSession = std::make_shared<CLoginSession>();
    const uint32_t dwError =
        spSession->Login(pszAddress, wPort, strUserName, pszPassword, pDeviceInfo);
    if (dwError != DNK_NOERROR) {
      SetLastError(dwError);
      return -1;
    }
    const int32_t lHandle = LoginTable().Add(spSession);
    // With every handle taken, the device login that just succeeded is ended again before
    // DNK_USER_LOCKED is reported.
    if (lHandle < 0) {
      spSession->Logout();
      SetLastError(DNK_USER_LOCKED);
      return -1;
    }
    SetLastError(DNK_NOERROR);
    return lHandle;
  } catch (const std::bad_alloc&) {
    SetLastError(DNK_ALLOC_ERROR);
    return -1;
  }
}

int32_t DNK_Logout(int32_t lUserID) {
  // Removing the handle first stops new calls from finding it. Logout takes the session's mutex,
  // so it waits for a call that is already running.
  auto spSession = LoginTable().Remove(lUserID);
  if (!spSession) {
    SetLastError(DNK_INVALID_HANDLE);
    return 0;
  }
  spSession->Logout();
  SetLastError(DNK_NOERROR);
  return 1;
}

uint32_t DNK_GetLastError(void) { return GetLastError(); }

// 0 selects the default; other values are clamped (Timeouts.cpp).
void DNK_SetConnectTimeout(uint32_t dwMilliseconds) { SetConnectTimeout(dwMilliseconds); }

void DNK_SetReceiveTimeout(uint32_t dwMilliseconds) { SetReceiveTimeout(dwMilliseconds); }

void DNK_SetAlarmCallback(DNK_ALARM_CALLBACK pfn, void* pUser) { SetAlarmCallback(pfn, pUser); }

void DNK_SetExceptionCallback(DNK_EXCEPTION_CALLBACK pfn, void* pUser) {
  SetExceptionCallback(pfn, pUser);
}

}  // extern "C"
