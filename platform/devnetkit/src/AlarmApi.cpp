// DNK_SetupAlarmChannel and DNK_CloseAlarmChannel.

#include <memory>
#include <new>

#include "DevNetKit/DevNetKit.h"
#include "LastError.h"
#include "Registry.h"

using namespace DevNetKit;

extern "C" {

int32_t DNK_SetupAlarmChannel(int32_t lUserID, const void* pSetupParam) {
  auto spSession = LoginTable().Find(lUserID);
  if (!spSession) {
    SetLastError(DNK_INVALID_HANDLE);
    return -1;
  }
  if (pSetupParam == nullptr) {
    SetLastError(DNK_PARAMETER_ERROR);
    return -1;
  }
  try {
    SAlarmCredentials struCredentials;
    uint32_t dwError = spSession->GetAlarmCredentials(struCredentials);
    auto spChannel = std::make_shared<CAlarmChannel>();
    if (dwError == DNK_NOERROR) dwError = spChannel->Open(struCredentials, pSetupParam);
    // The copied session key is wiped on both the success and the failure paths, before the error
    // is looked at.
    wire::WipeDigest(struCredentials.arrSessionKey);
    if (dwError != DNK_NOERROR) {
      SetLastError(dwError);
      return -1;
    }
    // A negative handle means the table refused the channel: the opened connection is closed, and
    // the call fails with DNK_USER_LOCKED.
    const int32_t lHandle = AlarmTable().Add(spChannel);
    if (lHandle < 0) {
      spChannel->Close();
      SetLastError(DNK_USER_LOCKED);
      return -1;
    }
    // The reader thread starts only once the handle is known, so each callback and each loss
    // report carries it.
    spChannel->Start(lHandle);
    SetLastError(DNK_NOERROR);
    return lHandle;
  } catch (const std::bad_alloc&) {
    SetLastError(DNK_ALLOC_ERROR);
    return -1;
  } catch (const std::system_error&) {  // no thread could be started
    SetLastError(DNK_ALLOC_ERROR);
    return -1;
  }
}

int32_t DNK_CloseAlarmChannel(int32_t lAlarmHandle) {
  // Taking the channel out of the table first means no other call can find the handle while it is
  // being closed.
  auto spChannel = AlarmTable().Remove(lAlarmHandle);
  if (!spChannel) {
    SetLastError(DNK_INVALID_HANDLE);
    return 0;
  }
  spChannel->Close();
  SetLastError(DNK_NOERROR);
  return 1;
}

}  // extern "C"
