/*
 * Converts the discovery library's fixed-width report fields into the online device record, and
 * checks a record's address texts. Text fields are char arrays that need not end with a zero.
 * DscoText reads up to the first zero or the full width, and the copy helpers cut each text to the
 * target's width.
 */
#include "DscoOnlineDevice.h"

#include <VorlanGUIToolkit/IpAddress.h>

#include <cstring>

#include "logical/DatabaseSession/RecordText.h"

namespace TranscoderDevicePlugin {

namespace {

// Copies a text field of the report into the record's, bounded by both widths.
#define COPY_FIELD(target, source) \
  CopyTextFillingField((target), sizeof(target), TextOf((source), sizeof(source)))

}  // namespace

QString DscoText(const char* pField, size_t nWidth) {
  // Example: a 20-byte field holding "abc" followed by zeros gives 3 characters, while a field
  // with no zero gives all 20 bytes.
  const void* pEnd = std::memchr(pField, '\0', nWidth);
  const size_t nLength =
      pEnd != nullptr ? static_cast<size_t>(static_cast<const char*>(pEnd) - pField) : nWidth;
  return QString::fromUtf8(pField, static_cast<int>(nLength));
}

void DscoSetText(char* pField, size_t nWidth, const QByteArray& baText) {
  CopyTextFillingField(pField, nWidth, baText.toStdString());
}

bool DscoRecordFromReport(const DSCO_DEVICE_REPORT& struReport, DSCO_ONLINE_DEVICE* pRecord,
                          int* piType) {
  // Zeroed before anything else, so a rejected report leaves an empty record and a departure
  // report leaves only its serial number.
  std::memset(pRecord, 0, sizeof(*pRecord));
  int iType = static_cast<int>(struReport.dwResultType);
  // A result type outside the new-to-announced range returns false and leaves *piType unchanged.
  if (iType < DSCO_RESULT_NEW || iType > DSCO_RESULT_ANNOUNCED) {
    return false;
  }
  COPY_FIELD(pRecord->szSerialNumber, struReport.szSerialNumber);
  // A departure report fills only the serial number; none of its other fields are copied.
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
  // An announced device is passed to the caller as new.
  if (iType == DSCO_RESULT_ANNOUNCED) {
    iType = DSCO_RESULT_NEW;
  }
  *piType = iType;
  return true;
}

bool DscoRecordHasNumericAddresses(const DSCO_ONLINE_DEVICE& struRecord) {
  auto fnNumeric = [](const QString& strText) {
    return VorlanGUIToolkit::ParseIp4(strText) || VorlanGUIToolkit::ParseIpv6(strText);
  };
  // An empty gateway passes, so a device without one is still accepted.
  const QString strGateway = DSCO_FIELD_TEXT(struRecord, szGateway);
  return fnNumeric(DSCO_FIELD_TEXT(struRecord, szIPv4Address)) &&
         fnNumeric(DSCO_FIELD_TEXT(struRecord, szSubnetMask)) &&
         (strGateway.isEmpty() || fnNumeric(strGateway));
}

}  // namespace TranscoderDevicePlugin
