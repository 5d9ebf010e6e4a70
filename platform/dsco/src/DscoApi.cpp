// The exported C functions: argument checks, the one running discovery, last error.

#include <Dsco/Dsco.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "DiscoveryService.h"
#include "LastError.h"
#include "Log.h"
#include "RequestExchange.h"
#include "Settings.h"
#include "Stats.h"
#include "wire/RequestCodec.h"

using namespace Dsco;

namespace {

// Guards g_pService; a lookup made under it sees either the running service or none.
std::mutex g_mutexService;
// Holds at most one running service: empty before DSCO_Start succeeds and after DSCO_Stop.
std::unique_ptr<CDiscoveryService> g_pService;

// A text of at most nMax bytes from a possibly unterminated field; false when longer.
bool BoundedText(const char* pszText, size_t nMax, std::string& strOut) {
  if (pszText == nullptr) return false;
  // Scanning nMax + 1 bytes tells an exactly nMax-byte text from a longer one: with nMax 16, a
  // 17-byte text gives length 17 and is rejected, and no byte past the 17th is read.
  const size_t nLength = strnlen(pszText, nMax + 1);
  if (nLength > nMax) return false;
  strOut.assign(pszText, nLength);
  return true;
}

std::string FieldText(const char* pField, size_t nWidth) {
  // Fixed-width struct fields need not be terminated; the text ends at the first zero byte or at
  // nWidth.
  return std::string(pField, strnlen(pField, nWidth));
}

// The device's last endpoint, by MAC text or by serial number.
bool FindDevice(bool bByMac, const std::string& strIdentity, CEndpoint& endpoint) {
  std::lock_guard<std::mutex> lock(g_mutexService);
  if (!g_pService) {
    SetLastError(DSCO_ERR_NOT_STARTED);
    return false;
  }
  const bool bFound = bByMac ? g_pService->Devices().FindByMac(strIdentity, endpoint)
                             : g_pService->Devices().FindBySerial(strIdentity, endpoint);
  if (!bFound) SetLastError(DSCO_ERR_UNKNOWN_DEVICE);
  return bFound;
}

int Finish(uint32_t dwError) {
  SetLastError(dwError);
  // Sets this thread's error even on success, so DSCO_GetLastError reflects the latest call;
  // returns 1 only for DSCO_NOERROR.
  return dwError == DSCO_NOERROR ? 1 : 0;
}

}  // namespace

extern "C" {

DSCO_EXPORT int DSCO_Start(DSCO_REPORT_CALLBACK pfnCallback, int iMode, void* pUser) {
  if (pfnCallback == nullptr || iMode != 1) return Finish(DSCO_ERR_PARAMETER);
  std::lock_guard<std::mutex> lock(g_mutexService);
  if (g_pService) return Finish(DSCO_ERR_NOT_STARTED);
  auto pService =
      std::make_unique<CDiscoveryService>(pfnCallback, pUser, CurrentTargets(), InquiryInterval());
  // A failed start destroys the new service here, leaving g_pService empty.
  if (!pService->Start()) return Finish(DSCO_ERR_NETWORK);
  g_pService = std::move(pService);
  Log(kLogInfo, "discovery started");
  return Finish(DSCO_NOERROR);
}

DSCO_EXPORT void DSCO_Stop(void) {
  std::unique_ptr<CDiscoveryService> pService;
  {
    std::lock_guard<std::mutex> lock(g_mutexService);
    // Stopping from the callback would join the thread from itself.
    if (!g_pService || g_pService->IsOwnThread()) return;
    // Moving it out under the lock makes later calls see no service while the stop runs.
    pService = std::move(g_pService);
  }
  pService->Stop();  // outside the lock: a running callback may still call in
  Log(kLogInfo, "discovery stopped");
}

DSCO_EXPORT int DSCO_SendInquiry(void) {
  std::lock_guard<std::mutex> lock(g_mutexService);
  if (!g_pService) return Finish(DSCO_ERR_NOT_STARTED);
  g_pService->SendInquiry();
  return Finish(DSCO_NOERROR);
}

DSCO_EXPORT void DSCO_Clearup(void) {
  std::lock_guard<std::mutex> lock(g_mutexService);
  // Forgets all devices without reporting them as left.
  if (g_pService) g_pService->Clear();
}

DSCO_EXPORT int DSCO_SetLogToFile(int iLevel, const char* pszDirectory, int bEnable) {
  const bool bDone = ConfigureLog(iLevel, pszDirectory ? pszDirectory : "", bEnable != 0);
  return Finish(bDone ? DSCO_NOERROR : DSCO_ERR_PARAMETER);
}

DSCO_EXPORT int DSCO_ModifyDeviceNetParam(const char* pszMac, const char* pszPassword,
                                          const DSCO_NET_PARAM* pParam) {
  std::string strMac;
  std::string strPassword;
  // A null password is taken as empty; the MAC must be nonempty and the port nonzero.
  if (pParam == nullptr || pParam->wPort == 0 || !BoundedText(pszMac, wire::kMacMax, strMac) ||
      strMac.empty() ||
      !BoundedText(pszPassword ? pszPassword : "", wire::kMaxKeySize, strPassword)) {
    return Finish(DSCO_ERR_PARAMETER);
  }
  wire::SNetParamRequest struRequest;
  struRequest.wPort = pParam->wPort;
  struRequest.strMac = strMac;
  struRequest.strAddress = FieldText(pParam->szIPv4Address, sizeof(pParam->szIPv4Address));
  struRequest.strMask = FieldText(pParam->szSubnetMask, sizeof(pParam->szSubnetMask));
  struRequest.strGateway = FieldText(pParam->szGateway, sizeof(pParam->szGateway));
  // Only the gateway may be empty.
  if (struRequest.strAddress.empty() || struRequest.strMask.empty()) {
    return Finish(DSCO_ERR_PARAMETER);
  }
  SExchange struExchange;
  // FindDevice has already set the error (not started or unknown device), so 0 is returned without
  // Finish.
  if (!FindDevice(true, strMac, struExchange.device)) return 0;
  struExchange.byPurpose = wire::kPurposeNetParam;
  struExchange.strIdentity = strMac;
  struExchange.byRequestType = wire::kSetNetParam;
  struExchange.byAnswerType = wire::kSetNetParamAnswer;
  // The builder runs only after the challenge answer supplies the nonce, so the request is encoded
  // with the device's nonce.
  const uint32_t dwError = RunExchange(
      struExchange, [&](const wire::CNonce& arrNonce, std::vector<uint8_t>& vecPayload) {
        struRequest.arrNonce = arrNonce;
        return wire::EncodeNetParamRequest(struRequest, strPassword, vecPayload);
      });
  // The local password copy is overwritten with zeros once the exchange is over.
  std::fill(strPassword.begin(), strPassword.end(), '\0');
  return Finish(dwError);
}

DSCO_EXPORT int DSCO_ResetDefaultPasswd(const void* pDeviceRecord, const char* pszSecurityCode) {
  std::string strCode;
  if (pDeviceRecord == nullptr || !BoundedText(pszSecurityCode, wire::kMaxKeySize, strCode) ||
      strCode.empty()) {
    return Finish(DSCO_ERR_PARAMETER);
  }
  // The record starts with the 48-byte serial number text.
  const std::string strSerial = FieldText(static_cast<const char*>(pDeviceRecord), 48);
  // The serial is checked against the wire limit as well as the 48-byte field.
  if (strSerial.empty() || strSerial.size() > wire::kSerialMax) return Finish(DSCO_ERR_PARAMETER);
  SExchange struExchange;
  if (!FindDevice(false, strSerial, struExchange.device)) return 0;
  struExchange.byPurpose = wire::kPurposeResetPassword;
  struExchange.strIdentity = strSerial;
  struExchange.byRequestType = wire::kResetPassword;
  struExchange.byAnswerType = wire::kResetPasswordAnswer;
  const uint32_t dwError = RunExchange(
      struExchange, [&](const wire::CNonce& arrNonce, std::vector<uint8_t>& vecPayload) {
        return wire::EncodeResetRequest({arrNonce, strSerial}, strCode, vecPayload);
      });
  std::fill(strCode.begin(), strCode.end(), '\0');
  return Finish(dwError);
}

DSCO_EXPORT int DSCO_SetTargets(const char* pszTargets) {
  return Finish(SetTargetOverride(pszTargets) ? DSCO_NOERROR : DSCO_ERR_PARAMETER);
}

DSCO_EXPORT int DSCO_AddTargetPort(uint16_t wPort) {
  return Finish(AddTargetPort(wPort) ? DSCO_NOERROR : DSCO_ERR_PARAMETER);
}

// The value goes to the settings as given; no check is made and no error is set here.
DSCO_EXPORT void DSCO_SetTimeout(uint32_t dwMilliseconds) { SetAnswerTimeout(dwMilliseconds); }

DSCO_EXPORT void DSCO_SetInquiryInterval(uint32_t dwMilliseconds) {
  SetInquiryInterval(dwMilliseconds);
}

DSCO_EXPORT int DSCO_GetStats(DSCO_STATS* pStats) {
  if (pStats == nullptr) return Finish(DSCO_ERR_PARAMETER);
  ReadStats(*pStats);
  return Finish(DSCO_NOERROR);
}

DSCO_EXPORT int DSCO_GetDeviceEndpoint(const char* pszKey, int bByMac, char* pszAddress,
                                       size_t nAddressSize, uint16_t* pwPort) {
  std::string strKey;
  // The key is bounded by the serial limit whether it is a serial number or a MAC text.
  if (pszAddress == nullptr || nAddressSize == 0 || pwPort == nullptr ||
      !BoundedText(pszKey, wire::kSerialMax, strKey) || strKey.empty()) {
    return Finish(DSCO_ERR_PARAMETER);
  }
  CEndpoint endpoint;
  if (!FindDevice(bByMac != 0, strKey, endpoint)) return 0;
  const std::string strAddress = endpoint.address().to_string();
  if (strAddress.size() >= nAddressSize) return Finish(DSCO_ERR_PARAMETER);
  std::memcpy(pszAddress, strAddress.c_str(), strAddress.size() + 1);
  *pwPort = endpoint.port();
  return Finish(DSCO_NOERROR);
}

DSCO_EXPORT uint32_t DSCO_GetLastError(void) { return GetLastError(); }

}  // extern "C"
