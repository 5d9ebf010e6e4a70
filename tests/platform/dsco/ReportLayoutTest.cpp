// The report offsets the online device list reads, and how a report is filled.

#include <Dsco/Dsco.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "FakeDscoDevice.h"
#include "wire/ReportBuilder.h"

namespace DscoTest {
namespace {

// Each pair sets a field's offset against the number the online device list reads it at, so a
// padding or size change in either structure fails here. The report ends one byte after
// byGatewayFlag (435 + 1 = 436), and the net-parameter structure has the same 436-byte size.
TEST(DscoReportLayoutTest, FieldsSitAtTheirOffsets) {
  const struct {
    size_t nOffset;
    size_t nExpected;
  } kFields[] = {
      {offsetof(DSCO_DEVICE_REPORT, szSerialNumber), 12},
      {offsetof(DSCO_DEVICE_REPORT, szMac), 60},
      {offsetof(DSCO_DEVICE_REPORT, szIPv4Address), 80},
      {offsetof(DSCO_DEVICE_REPORT, szSubnetMask), 96},
      {offsetof(DSCO_DEVICE_REPORT, dwDeviceClass), 112},
      {offsetof(DSCO_DEVICE_REPORT, dwPort), 116},
      {offsetof(DSCO_DEVICE_REPORT, szSoftwareVersion), 128},
      {offsetof(DSCO_DEVICE_REPORT, szHardwareVersion), 176},
      {offsetof(DSCO_DEVICE_REPORT, szDeviceName), 224},
      {offsetof(DSCO_DEVICE_REPORT, dwResultType), 272},
      {offsetof(DSCO_DEVICE_REPORT, szDescription), 276},
      {offsetof(DSCO_DEVICE_REPORT, szGateway), 324},
      {offsetof(DSCO_DEVICE_REPORT, byGatewayFlag), 435},
      {sizeof(DSCO_DEVICE_REPORT), 436},
      {offsetof(DSCO_NET_PARAM, wPort), 304},
      {sizeof(DSCO_NET_PARAM), 436},
  };
  // EXPECT rather than ASSERT, so one run lists every field that moved.
  for (const auto& field : kFields) EXPECT_EQ(field.nOffset, field.nExpected);
}

TEST(DscoReportLayoutTest, ReportBytesAtTheOffsets) {
  // BuildReport fills the whole structure, so reading it back through raw bytes shows what a
  // reader that only knows the offsets would see.
  DSCO_DEVICE_REPORT struReport;
  Dsco::wire::BuildReport(SampleInfo(), DSCO_RESULT_NEW, struReport);
  const auto* pBytes = reinterpret_cast<const char*>(&struReport);
  // EXPECT_STREQ reads up to a NUL, so each text field must be terminated within its slot.
  EXPECT_STREQ(pBytes + 12, "TR0123456789");
  EXPECT_STREQ(pBytes + 80, "127.0.0.10");
  EXPECT_STREQ(pBytes + 276, "DS-TRANS-16");
  EXPECT_STREQ(pBytes + 324, "127.0.0.1");
  uint32_t dwValue = 0;
  // memcpy reads the 32-bit values without assuming the byte pointer is aligned; the result type
  // built from DSCO_RESULT_NEW arrives as 1.
  std::memcpy(&dwValue, pBytes + 272, 4);
  EXPECT_EQ(dwValue, 1u);
  std::memcpy(&dwValue, pBytes + 116, 4);
  EXPECT_EQ(dwValue, 8000u);
  EXPECT_EQ(pBytes[435], 1);
}

// A LEFT report keeps only the serial; the address is empty and the port is zero even though
// SampleInfo carries both.
TEST(DscoReportLayoutTest, LeftReportCarriesOnlyTheSerial) {
  DSCO_DEVICE_REPORT struReport;
  Dsco::wire::BuildReport(SampleInfo(), DSCO_RESULT_LEFT, struReport);
  EXPECT_STREQ(struReport.szSerialNumber, "TR0123456789");
  EXPECT_STREQ(struReport.szIPv4Address, "");
  EXPECT_EQ(struReport.dwPort, 0u);
}

}  // namespace
}  // namespace DscoTest
