// The network-parameter and default-password dialogs: input checks, the block sent and the
// answer's effect on the record, with the library calls replaced.

#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <cstring>
#include <string>

#include "DeviceManage/DscoCalls.h"
#include "DeviceManage/DscoComebackDlg.h"
#include "DeviceManage/DscoNetinfoDlg.h"
#include "DeviceManage/DscoOnlineDevice.h"

namespace pagetest {
namespace {

using TranscoderDevicePlugin::DSCO_ONLINE_DEVICE;
using TranscoderDevicePlugin::DscoDeviceCalls;
using TranscoderDevicePlugin::DscoSetText;
using VorlanGUIToolkit::CInformationDlg;
using VorlanGUIToolkit::CToolTip;

// Counts calls to either fake, so a test can tell whether a dialog reached the library. It is
// reset in SetUp and in each loop round.
int g_iCalls = 0;
// Copy of the block last passed to FakeModify, compared field by field after a send.
DSCO_NET_PARAM g_struSent;
// Returned by both fakes. The tests use 1 for success and set 0 to make each call fail and produce
// an error message.
int g_iAnswer = 1;

// Replaces pfnModifyNetParam. It counts the call and copies the block, ignoring the first two
// arguments.
int FakeModify(const char*, const char*, const DSCO_NET_PARAM* pParam) {
  ++g_iCalls;
  g_struSent = *pParam;
  return g_iAnswer;
}

// Replaces pfnResetDefaultPasswd. It only counts the call.
int FakeReset(const void*, const char*) {
  ++g_iCalls;
  return g_iAnswer;
}

struct NetCase {
  const char* szName;
  const char* szIp;
  const char* szPort;
  const char* szMask;
  const char* szGateway;
  // Set on the record before the dialog is built. With 0 the gateway text is ignored, as the
  // "hidden gateway" case shows.
  uint8_t byGatewayFlag;
  const char* szMessage;  // null: sent
  // The gateway expected in the sent block. It is empty whenever the flag is 0.
  const char* szGatewaySent;
};

class DscoDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_iCalls = 0;
    g_iAnswer = 1;
    std::memset(&g_struSent, 0, sizeof(g_struSent));
    DscoDeviceCalls().pfnModifyNetParam = &FakeModify;
    DscoDeviceCalls().pfnResetDefaultPasswd = &FakeReset;
    CInformationDlg::ClearLastTexts();
    std::memset(&m_struRecord, 0, sizeof(m_struRecord));
    // DscoSetText writes into a fixed-size char array, so the array's size is passed with the
    // text.
    DscoSetText(m_struRecord.szSerialNumber, sizeof(m_struRecord.szSerialNumber), "S1");
    DscoSetText(m_struRecord.szMac, sizeof(m_struRecord.szMac), "02-00-00-00-00-01");
    DscoSetText(m_struRecord.szIPv4Address, sizeof(m_struRecord.szIPv4Address), "127.0.0.5");
    m_struRecord.dwPort = 8000;
  }
  void TearDown() override {
    // Empties the whole shared call table, including pfnGetLastError and pfnGetDeviceEndpoint,
    // which single tests set. No fake outlives its test.
    DscoDeviceCalls() = {};
    // The auto answer set by the refusal test would otherwise answer warnings in later tests.
    VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(std::nullopt);
  }

  // The record the dialogs are built on. An accepted network change writes the new address back
  // into it.
  DSCO_ONLINE_DEVICE m_struRecord;
};

TEST_F(DscoDialogTest, NetworkChecksAndBlock) {
  const NetCase arrCases[] = {
      {"port 65535", "127.0.0.8", "65535", "255.0.0.0", "", 0, nullptr, ""},
      {"port 65536", "127.0.0.8", "65536", "255.0.0.0", "", 0,
       "Port No. ranges from 2000 to 65535.", ""},
      {"port 1999", "127.0.0.8", "1999", "255.0.0.0", "", 0, "Port No. ranges from 2000 to 65535.",
       ""},
      {"empty ip", "", "8000", "255.0.0.0", "", 0, "IP address cannot be empty.", ""},
      {"bad ip", "127.0.0.300", "8000", "255.0.0.0", "", 0, "IP Address not correct.", ""},
      {"ipv6 ip", "fe80::1", "8000", "255.0.0.0", "", 0, nullptr, ""},
      {"empty mask", "127.0.0.8", "8000", "", "", 0, "Subnet mask cannot be empty.", ""},
      {"bad mask", "127.0.0.8", "8000", "255.0.255.0", "", 0, "Subnet Mask not correct.", ""},
      {"hidden gateway", "127.0.0.8", "8000", "255.0.0.0", "bad", 0, nullptr, ""},
      {"zero gateway", "127.0.0.8", "8000", "255.0.0.0", "0.0.0.0", 1, nullptr, "0.0.0.0"},
      {"empty gateway", "127.0.0.8", "8000", "255.0.0.0", "", 1, "Default gateway cannot be empty.",
       ""},
      {"bad gateway", "127.0.0.8", "8000", "255.0.0.0", "1.2.3", 1,
       "Default gateway is not correct.", ""},
      {"gateway", "127.0.0.8", "8000", "255.0.0.0", "127.0.0.1", 1, nullptr, "127.0.0.1"},
  };
  for (const NetCase& testCase : arrCases) {
    SCOPED_TRACE(testCase.szName);
    // Reset per case, so the count reflects only this dialog.
    g_iCalls = 0;
    m_struRecord.byGatewayFlag = testCase.byGatewayFlag;
    TranscoderDevicePlugin::CDscoNetinfoDlg dialog(nullptr, &m_struRecord);
    dialog.show();
    dialog.findChild<QLineEdit*>("m_pLineEditIpAddr")->setText(testCase.szIp);
    dialog.findChild<QLineEdit*>("m_pLineEditPort")->setText(testCase.szPort);
    dialog.findChild<QLineEdit*>("m_pLineEditSubnetMask")->setText(testCase.szMask);
    dialog.findChild<QLineEdit*>("m_pLineEditGateway")->setText(testCase.szGateway);
    CToolTip::HideText();
    // Called directly instead of through a button. It runs the checks and, if they pass, the
    // library call.
    dialog.OnModifyNetInfo();
    if (testCase.szMessage != nullptr) {
      EXPECT_EQ(g_iCalls, 0);
      EXPECT_EQ(CToolTip::LastText(), testCase.szMessage);
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      continue;
    }
    ASSERT_EQ(g_iCalls, 1);
    // The sent address is read up to 16 chars without needing a terminator, and compared with the
    // typed text cut to the same length.
    EXPECT_EQ(std::string(g_struSent.szIPv4Address, strnlen(g_struSent.szIPv4Address, 16)),
              std::string(testCase.szIp).substr(0, 16));
    EXPECT_EQ(g_struSent.wPort, std::stoi(testCase.szPort));
    EXPECT_STREQ(g_struSent.szGateway, testCase.szGatewaySent);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // After a send, the record holds the new address, compared over its first 20 characters.
    EXPECT_EQ(TranscoderDevicePlugin::DscoText(m_struRecord.szIPv4Address, 20),
              QString(testCase.szIp).left(20));
  }
}

// A refusal is one "Error" message that names the device and gives the library's reason.
struct RefusalCase {
  // Chooses the default-password dialog instead of the network one.
  bool bComeback;
  // The error code the fake pfnGetLastError reports for this case.
  uint32_t dwError;
  const char* szExpected;
};

TEST_F(DscoDialogTest, RefusalsNameTheDeviceAndTheReason) {
  // Static so the capture-free lambda below can read it. Only a lambda without captures converts
  // to the function pointer.
  static uint32_t s_dwError = 0;
  DscoDeviceCalls().pfnGetLastError = [] { return s_dwError; };
  // Both fakes now return 0, so each call counts as refused and the dialog asks pfnGetLastError
  // for the reason.
  g_iAnswer = 0;
  // Warnings are answered at once with 1 instead of waiting for a user.
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  const RefusalCase arrCases[] = {
      {false, DSCO_ERR_AUTH,
       "The network parameters of the device S1 were not changed: The device refused the "
       "password."},
      {false, DSCO_ERR_VALUE,
       "The network parameters of the device S1 were not changed: The device refused the new "
       "values (address, subnet mask, gateway or port)."},
      {true, DSCO_ERR_AUTH,
       "The default password of the device S1 was not restored: The device refused the "
       "security code."},
      {true, DSCO_ERR_TIMEOUT,
       "The default password of the device S1 was not restored: The device did not answer in "
       "time."},
  };
  for (const RefusalCase& refusal : arrCases) {
    SCOPED_TRACE(refusal.szExpected);
    s_dwError = refusal.dwError;
    VorlanGUIToolkit::CWarningDlg::ClearShownMessages();
    if (refusal.bComeback) {
      TranscoderDevicePlugin::CDscoComebackDlg dialog(nullptr, &m_struRecord);
      dialog.findChild<QLineEdit*>("m_pLineEditPasswordComeback")->setText("c0de");
      dialog.OnComebackinfo();
    } else {
      TranscoderDevicePlugin::CDscoNetinfoDlg dialog(nullptr, &m_struRecord);
      dialog.findChild<QLineEdit*>("m_pLineEditIpAddr")->setText("127.0.0.9");
      dialog.findChild<QLineEdit*>("m_pLineEditSubnetMask")->setText("255.0.0.0");
      dialog.OnModifyNetInfo();
      EXPECT_STREQ(m_struRecord.szIPv4Address, "127.0.0.5");  // the record stays
    }
    // Exactly one message per refusal, of kind error and titled "Error". Its text joins the serial
    // S1 with the reason for the error code.
    const auto listShown = VorlanGUIToolkit::CWarningDlg::ShownMessages();
    ASSERT_EQ(listShown.size(), 1);
    EXPECT_EQ(listShown.first().eKind, VorlanGUIToolkit::CWarningDlg::EMessageKind::kError);
    EXPECT_EQ(listShown.first().strTitle, "Error");
    EXPECT_EQ(listShown.first().strText, refusal.szExpected);
  }
  EXPECT_TRUE(CInformationDlg::LastTexts().isEmpty());  // no success notice
}

// An empty security code stops the dialog before the library: no call and no accept. With "c0de",
// FakeReset is called once and, answering 1, the dialog accepts.
TEST_F(DscoDialogTest, ComebackNeedsACode) {
  for (const bool bCode : {false, true}) {
    SCOPED_TRACE(bCode);
    g_iCalls = 0;
    TranscoderDevicePlugin::CDscoComebackDlg dialog(nullptr, &m_struRecord);
    dialog.findChild<QLineEdit*>("m_pLineEditPasswordComeback")->setText(bCode ? "c0de" : "");
    dialog.OnComebackinfo();
    EXPECT_EQ(g_iCalls, bCode ? 1 : 0);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, bCode);
  }
  // The accepted round's success notice is found among the texts CInformationDlg recorded since
  // SetUp cleared them.
  EXPECT_TRUE(CInformationDlg::LastTexts().contains("Restore default password succeed."));
}

// Both dialogs say where their request goes: where the device last answered, asked of the
// library by the key the request names the device with.
TEST_F(DscoDialogTest, DialogsSayWhereTheySend) {
  // Static for the same reason as in the refusal test: the fake is a capture-free lambda stored as
  // a function pointer.
  static std::string s_strKey;
  // Stays -1 until the fake is first called.
  static int s_bByMac = -1;
  for (const bool bKnown : {true, false}) {
    SCOPED_TRACE(bKnown ? "answering" : "not answering");
    DscoDeviceCalls().pfnGetDeviceEndpoint =
        bKnown ? [](const char* pszKey, int bByMac, char* pszAddress, size_t, uint16_t* pwPort) {
          s_strKey = pszKey;
          s_bByMac = bByMac;
          std::strcpy(pszAddress, "127.0.0.3");
          *pwPort = 37021;
          // Returning 1 means the endpoint is known. The other lambda returns 0, for a device that
          // does not answer discovery.
          return 1;
        }
               : [](const char*, int, char*, size_t, uint16_t*) { return 0; };
    const QString strExpected =
        bKnown ? QString("Sent to 127.0.0.3, port 37021: where this device last answered.")
               : QString("The device does not answer discovery now; nothing can be sent to it.");
    TranscoderDevicePlugin::CDscoNetinfoDlg netDialog(nullptr, &m_struRecord);
    EXPECT_EQ(netDialog.findChild<QLabel*>("m_pLabelTarget")->text(), strExpected);
    if (bKnown) {
      // The network dialog asks by the MAC (bByMac 1). The comeback dialog, checked below, asks by
      // the serial (bByMac 0).
      EXPECT_EQ(s_strKey, "02-00-00-00-00-01");
      EXPECT_EQ(s_bByMac, 1);
    }
    TranscoderDevicePlugin::CDscoComebackDlg comebackDialog(nullptr, &m_struRecord);
    EXPECT_EQ(comebackDialog.findChild<QLabel*>("m_pLabelTarget")->text(), strExpected);
    if (bKnown) {
      EXPECT_EQ(s_strKey, "S1");
      EXPECT_EQ(s_bByMac, 0);
    }
  }
}

}  // namespace
}  // namespace pagetest
