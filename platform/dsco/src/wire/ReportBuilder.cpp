/*
 * Fills the public DSCO_DEVICE_REPORT from a decoded SDeviceInfo, zeroing it first so every field
 * not copied reads as zero.
 */
#include "ReportBuilder.h"

#include <cstring>
#include <string>

namespace Dsco::wire {
namespace {

template <size_t N>
void CopyText(char (&szField)[N], const std::string& strText) {
  // Copies at most N - 1 bytes and always terminates; a 20-byte text in a 16-byte field keeps its
  // first 15 bytes.
  const size_t nCount = strText.size() < N - 1 ? strText.size() : N - 1;
  std::memcpy(szField, strText.data(), nCount);
  szField[nCount] = '\0';
}

}  // namespace

void BuildReport(const SDeviceInfo& struInfo, uint32_t dwResultType, DSCO_DEVICE_REPORT& struOut) {
  std::memset(&struOut, 0, sizeof(struOut));
  struOut.dwSize = sizeof(struOut);
  struOut.dwResultType = dwResultType;
  CopyText(struOut.szSerialNumber, struInfo.strSerial);
  // A left report stops after the serial, so its other texts and numbers stay zero from the
  // memset.
  if (dwResultType == DSCO_RESULT_LEFT) return;
  CopyText(struOut.szMac, struInfo.strMac);
  CopyText(struOut.szIPv4Address, struInfo.strAddress);
  CopyText(struOut.szSubnetMask, struInfo.strMask);
  CopyText(struOut.szGateway, struInfo.strGateway);
  CopyText(struOut.szSoftwareVersion, struInfo.strSoftwareVersion);
  CopyText(struOut.szHardwareVersion, struInfo.strHardwareVersion);
  CopyText(struOut.szDeviceName, struInfo.strName);
  CopyText(struOut.szDescription, struInfo.strDescription);
  struOut.dwDeviceClass = struInfo.dwDeviceClass;
  struOut.dwPort = struInfo.wPort;
  struOut.byGatewayFlag = struInfo.byGatewayFlag;
}

}  // namespace Dsco::wire
