// The configuration calls of the C API: argument checks, then the login's session.

#include <new>

#include "DevNetKit/DevNetKit.h"
#include "LastError.h"
#include "Registry.h"
#include "wire/WireLayout.h"

using namespace DevNetKit;

namespace {

// Entry counts outside 1..1024 are refused before any request is built; only the Get call also
// accepts wire::kCountAll.
constexpr uint32_t kMaxEntryCount = 1024;
constexpr uint64_t kRequestHeadSize = 16;
constexpr uint64_t kSetConfigHeadSize = sizeof(wire::SSetConfigHead);

// Records the error for DNK_GetLastError and turns it into the API's result: 1 on success, 0 on
// failure.
int32_t Finish(uint32_t dwError) {
  SetLastError(dwError);
  return dwError == DNK_NOERROR ? 1 : 0;
}

// A buffer size with a null buffer behind it cannot be right.
bool BufferValid(const void* pBuffer, uint32_t dwSize) { return dwSize == 0 || pBuffer != nullptr; }

// Looks the handle up again and holds the found session while fnCall runs. An allocation failure
// inside becomes DNK_ALLOC_ERROR instead of leaving through the C interface.
template <typename TCall>
int32_t WithSession(int32_t lUserID, TCall fnCall) {
  auto spSession = LoginTable().Find(lUserID);
  if (!spSession) return Finish(DNK_INVALID_HANDLE);
  try {
    return Finish(fnCall(*spSession));
  } catch (const std::bad_alloc&) {
    return Finish(DNK_ALLOC_ERROR);
  }
}

}  // namespace

extern "C" {

int32_t DNK_GetDeviceConfig(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                            const void* pCondition, uint32_t dwConditionSize, void* pStatusList,
                            void* pOutBuffer, uint32_t dwOutBufferSize) {
  // The handle is checked before the arguments, so a bad handle yields DNK_INVALID_HANDLE even
  // when the arguments are also wrong.
  if (!LoginTable().Find(lUserID)) return Finish(DNK_INVALID_HANDLE);
  const bool bCountValid =
      dwCount == wire::kCountAll || (dwCount >= 1 && dwCount <= kMaxEntryCount);
  // kRequestHeadSize is 64-bit, so the sum cannot wrap: a condition size of 0xFFFFFFFF gives
  // 4294967311 and is refused, where 32-bit arithmetic would wrap to 15.
  if (!bCountValid || !BufferValid(pCondition, dwConditionSize) ||
      !BufferValid(pOutBuffer, dwOutBufferSize) ||
      kRequestHeadSize + dwConditionSize > wire::kMaxPayload) {
    return Finish(DNK_PARAMETER_ERROR);
  }
  return WithSession(lUserID, [&](CLoginSession& session) {
    return session.GetDeviceConfig(dwCommand, dwCount, pCondition, dwConditionSize, pStatusList,
                                   pOutBuffer, dwOutBufferSize);
  });
}

int32_t DNK_SetDeviceConfig(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                            const void* pCondition, uint32_t dwConditionSize, void* pStatusList,
                            const void* pInBuffer, uint32_t dwInBufferSize) {
  if (!LoginTable().Find(lUserID)) return Finish(DNK_INVALID_HANDLE);
  // Set accepts no kCountAll. Both buffers count toward the payload, and each is widened to 64
  // bits, so two sizes of 0xFFFFFFFF cannot wrap to a small sum.
  if (dwCount == 0 || dwCount > kMaxEntryCount || !BufferValid(pCondition, dwConditionSize) ||
      !BufferValid(pInBuffer, dwInBufferSize) ||
      kRequestHeadSize + uint64_t{dwConditionSize} + dwInBufferSize > wire::kMaxPayload) {
    return Finish(DNK_PARAMETER_ERROR);
  }
  return WithSession(lUserID, [&](CLoginSession& session) {
    return session.SetDeviceConfig(dwCommand, dwCount, pCondition, dwConditionSize, pStatusList,
                                   pInBuffer, dwInBufferSize);
  });
}

int32_t DNK_GetConfig(int32_t lUserID, uint32_t dwCommand, int32_t lChannel, void* pOutBuffer,
                      uint32_t dwOutBufferSize, uint32_t* pdwBytesReturned) {
  if (!LoginTable().Find(lUserID)) return Finish(DNK_INVALID_HANDLE);
  // Unlike the device-config calls, a zero-sized output buffer is refused here as well.
  if (pOutBuffer == nullptr || dwOutBufferSize == 0) return Finish(DNK_PARAMETER_ERROR);
  return WithSession(lUserID, [&](CLoginSession& session) {
    return session.GetConfig(dwCommand, lChannel, pOutBuffer, dwOutBufferSize, pdwBytesReturned);
  });
}

int32_t DNK_SetConfig(int32_t lUserID, uint32_t dwCommand, int32_t lChannel, const void* pInBuffer,
                      uint32_t dwInBufferSize) {
  if (!LoginTable().Find(lUserID)) return Finish(DNK_INVALID_HANDLE);
  // The record plus an SSetConfigHead must fit in wire::kMaxPayload; the head size is 64-bit, so
  // this sum cannot wrap either.
  if (pInBuffer == nullptr || dwInBufferSize == 0 ||
      kSetConfigHeadSize + dwInBufferSize > wire::kMaxPayload) {
    return Finish(DNK_PARAMETER_ERROR);
  }
  return WithSession(lUserID, [&](CLoginSession& session) {
    return session.SetConfig(dwCommand, lChannel, pInBuffer, dwInBufferSize);
  });
}

}  // extern "C"
