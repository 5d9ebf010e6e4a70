// DNK_GetDeviceAddressByResolveServer: one RESOLVE query on a short-lived connection.

#include <new>

#include "Connection.h"
#include "DevNetKit/DevNetKit.h"
#include "LastError.h"
#include "Timeouts.h"
#include "wire/AnswerParser.h"
#include "wire/RequestBuilder.h"

using namespace DevNetKit;

namespace {

// The connection is local, so every return closes it through its destructor. The query uses
// session 0, and errors from connecting or from the exchange are returned as they are.
uint32_t Resolve(const char* pszServerAddress, uint16_t wServerPort, const uint8_t* pDeviceName,
                 uint32_t dwDeviceNameLen, const uint8_t* pSerialNumber, uint32_t dwSerialNumberLen,
                 char* pszDeviceAddress, uint32_t* pdwDevicePort) {
  CConnection connection;
  uint32_t dwError = connection.Connect(pszServerAddress, wServerPort, ConnectTimeout());
  if (dwError != DNK_NOERROR) return dwError;
  std::vector<uint8_t> vecAnswer;
  dwError = connection.Exchange(
      wire::kCmdResolve, 0,
      wire::BuildResolvePayload(pSerialNumber, dwSerialNumberLen, pDeviceName, dwDeviceNameLen),
      vecAnswer, ReceiveTimeout());
  if (dwError != DNK_NOERROR) return dwError;
  return wire::ParseResolveAnswer(wire::SByteSpan{vecAnswer.data(), vecAnswer.size()},
                                  pszDeviceAddress, pdwDevicePort);
}

}  // namespace

extern "C" {

int32_t DNK_GetDeviceAddressByResolveServer(const char* pszServerAddress, uint16_t wServerPort,
                                            const uint8_t* pDeviceName, uint32_t dwDeviceNameLen,
                                            const uint8_t* pSerialNumber,
                                            uint32_t dwSerialNumberLen, char* pszDeviceAddress,
                                            uint32_t* pdwDevicePort) {
  // A key may be omitted with length 0, and its pointer may then be null. For example, name length
  // 0 with a null name and a 12-byte serial number is accepted. Each length is capped at
  // kMaxResolveKeyLength.
  const bool bNameValid = dwDeviceNameLen <= wire::kMaxResolveKeyLength &&
                          (dwDeviceNameLen == 0 || pDeviceName != nullptr);
  const bool bSerialValid = dwSerialNumberLen <= wire::kMaxResolveKeyLength &&
                            (dwSerialNumberLen == 0 || pSerialNumber != nullptr);
  // At least one of device name and serial number must be given.
  if (pszServerAddress == nullptr || pszServerAddress[0] == '\0' || wServerPort == 0 ||
      pszDeviceAddress == nullptr || pdwDevicePort == nullptr || !bNameValid || !bSerialValid ||
      dwDeviceNameLen + dwSerialNumberLen == 0) {
    SetLastError(DNK_PARAMETER_ERROR);
    return 0;
  }
  try {
    const uint32_t dwError =
        Resolve(pszServerAddress, wServerPort, pDeviceName, dwDeviceNameLen, pSerialNumber,
                dwSerialNumberLen, pszDeviceAddress, pdwDevicePort);
    // The last error is always set, to DNK_NOERROR as well on success; the return value is 1 for
    // success and 0 otherwise.
    SetLastError(dwError);
    return dwError == DNK_NOERROR ? 1 : 0;
  } catch (const std::bad_alloc&) {
    SetLastError(DNK_ALLOC_ERROR);
    return 0;
  }
}

}  // extern "C"
