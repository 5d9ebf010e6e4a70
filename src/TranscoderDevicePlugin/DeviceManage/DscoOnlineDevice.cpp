#include "DscoOnlineDevice.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace TranscoderDevicePlugin {

namespace {

// Copies a text field of the report, bounded by both widths; the record is zero beforehand.
void CopyText(char* pTarget, size_t nTarget, const char* pSource, size_t nSource) {
  const size_t nWidth = std::min(nTarget, nSource);
  const void* pEnd = std::memchr(pSource, '\0', nWidth);
  const size_t nLength =
      pEnd != nullptr ? static_cast<size_t>(static_cast<const char*>(pEnd) - pSource) : nWidth;
  std::memcpy(pTarget, pSource, nLength);
}

#define COPY_FIELD(target, source) CopyText((target), sizeof(target), (source), sizeof(source))

}  // namespace

QString DscoText(const char* pField, size_t nWidth) {
  const void* pEnd = std::memchr(pField, '\0', nWidth);
  const size_t nLength =
      pEnd != nullptr ? static_cast<size_t>(static_cast<const char*>(pEnd) - pField) : nWidth;
  return QString::fromUtf8(pField, static_cast<int>(nLength));
}

void DscoSetText(char* pField, size_t nWidth, const QByteArray& baText) {
  std::memset(pField, 0, nWidth);
  std::memcpy(pField, baText.constData(), std::min(nWidth, static_cast<size_t>(baText.size())));
}

bool DscoRecordFromReport(const DSCO_DEVICE_REPORT& struReport, DSCO_ONLINE_DEVICE* pRecord,
                          int* piType) {
  std::memset(pRecord, 0, sizeof(*pRecord));
  int iType = static_cast<int>(struReport.dwResultType);
  if (iType < DSCO_RESULT_NEW || iType > DSCO_RESULT_ANNOUNCED) {
    return false;
  }
  COPY_FIELD(pRecord->szSerialNumber, struReport.szSerialNumber);
  if (iType != DSCO_RESULT_LEFT) {
    COPY_FIELD(pRecord->szMac, struReport.szMac);
    COPY_FIELD(pRecord->szIPv4Address, struReport.szIPv4Address);
    COPY_FIELD(pRecord->szSubnetMask, struReport.szSubnetMask);
    COPY_FIELD(pRecord->szGateway, struReport.szGateway);
    COPY_FIELD(pRecord->szSoftwareVersion, struReport.szSoftwareVersion);
    COPY_FIELD(pRecord->szHardwareVersion, struReport.szHardwareVersion);
    COPY_FIELD(pRecord->szDeviceName, struReport.szDeviceName);
    COPY_FIELD(pRecord->szDescription, struReport.szDescription);
    pRecord->dwDeviceClass = struReport.dwDeviceClass;
    pRecord->dwPort = struReport.dwPort;
    pRecord->byValid = 1;
    pRecord->byGatewayFlag = struReport.byGatewayFlag;
  }
  if (iType == DSCO_RESULT_ANNOUNCED) {
    iType = DSCO_RESULT_NEW;
  }
  *piType = iType;
  return true;
}

extern "C" void DscoReportCallback(const DSCO_DEVICE_REPORT* pReport, void* pUser) {
  // Library thread: builds the event and posts it; nothing of the page is touched.
  if (pReport == nullptr || pUser == nullptr) {
    return;
  }
  DSCO_ONLINE_DEVICE struRecord;
  int iType = 0;
  if (!DscoRecordFromReport(*pReport, &struRecord, &iType)) {
    return;
  }
  QCoreApplication::postEvent(static_cast<QObject*>(pUser), new CDscoEvent(iType, struRecord), 0);
}

}  // namespace TranscoderDevicePlugin
