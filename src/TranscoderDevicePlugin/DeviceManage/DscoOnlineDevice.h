#pragma once
// The online device record: one device found by LAN discovery, as the online list keeps it,
// and its conversion from the discovery library's report.
// Thread rules: the functions are pure and run on any thread.

#include <Dsco/Dsco.h>

#include <QString>
#include <cstdint>

namespace TranscoderDevicePlugin {

struct DSCO_ONLINE_DEVICE {
  char szSerialNumber[48];
  uint8_t byReserved1[16];
  char szMac[20];
  char szIPv4Address[20];
  char szSubnetMask[20];
  char szGateway[16];
  uint8_t byReserved2[92];
  char szSoftwareVersion[20];
  char szHardwareVersion[20];
  char szDeviceName[24];  // rewritten by a change report
  char szDescription[24];
  uint32_t dwDeviceClass;
  uint32_t dwPort;
  uint8_t byReserved3[8];
  uint8_t byValid;
  uint8_t byReserved4[2];
  uint8_t byGatewayFlag;  // not 0: the device has a gateway to show and check
};

// The device classes shown in the online list.
constexpr uint32_t kDscoClassFirst = 0x60000;
constexpr uint32_t kDscoClassLast = 0x6000F;

// Field texts of the record (each bounded by its field width).
QString DscoText(const char* pField, size_t nWidth);
#define DSCO_FIELD_TEXT(record, field) \
  ::TranscoderDevicePlugin::DscoText((record).field, sizeof((record).field))
// Writes |baText| into the field, cut to the field width, the rest zero.
void DscoSetText(char* pField, size_t nWidth, const QByteArray& baText);

// Fills |pRecord| from a library report; false for a result type the page ignores. A type
// 4 report becomes type 1; type 3 carries only the serial number.
bool DscoRecordFromReport(const DSCO_DEVICE_REPORT& struReport, DSCO_ONLINE_DEVICE* pRecord,
                          int* piType);

// True when the record's address and mask are numeric IPv4 or IPv6 addresses and its
// gateway is empty or one. Any thread.
bool DscoRecordHasNumericAddresses(const DSCO_ONLINE_DEVICE& struRecord);

}  // namespace TranscoderDevicePlugin
