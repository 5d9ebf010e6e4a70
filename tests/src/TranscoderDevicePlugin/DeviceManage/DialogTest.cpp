// The add/modify dialog's checks: each refused input names its field and keeps the dialog
// open; accepted input fills the caller's record.

#include <VorlanGUIToolkit/TemporaryDataManager.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "DeviceManage/AddTranscoderDialog.h"
#include "PageTestSupport.h"

namespace pagetest {
namespace {

using TranscoderDevicePlugin::CAddTranscoderDialog;
using TranscoderDevicePlugin::LDEVICE_LOGIN_INFO;
using VorlanGUIToolkit::CTemporaryDataManager;
using VorlanGUIToolkit::CUiSingleton;

// One line edit, found by its object name, together with the text typed into it.
struct Field {
  const char* szName;
  QString strText;
};

// One refused input: the mode radio clicked first, the fields typed in order, and the field that
// must get focus along with the tool tip text shown after Confirm.
struct RefusedCase {
  const char* szCase;
  const char* szRadio;  // the add mode chosen
  std::vector<Field> vecFields;
  const char* szField;  // where the message shows
  QString strMessage;
};

// Each test starts with no remembered user name or password, so a value seen afterwards comes from
// that test's own dialog.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The remembered credentials live in the singleton across tests. Without this removal, one
    // test's accepted input would prefill the next dialog's user name.
    CUiSingleton<CTemporaryDataManager>::Instance()->RemoveValue("Transcoder/UserName");
    CUiSingleton<CTemporaryDataManager>::Instance()->RemoveValue("Transcoder/Password");
    VorlanGUIToolkit::CToolTip::HideText();
  }

  // A shown add dialog in |szRadio|'s mode with a valid user name.
  std::unique_ptr<CAddTranscoderDialog> Open(const char* szRadio) {
    // Add mode (second argument false). On an accepted Confirm the dialog writes into m_struInfo,
    // which the checks then read. The modify tests pass true and fill m_struInfo first.
    auto pDialog = std::make_unique<CAddTranscoderDialog>(nullptr, false, 2, &m_struInfo);
    pDialog->show();
    // The radio is clicked before any field is typed, because the mode decides which fields are
    // shown and which are required. An example is the serial in IP server mode.
    pDialog->findChild<QRadioButton*>(szRadio)->click();
    // Every case starts with a valid user name, so only the field under test can be refused. The
    // blank user name case overwrites it afterwards.
    TypeInto(pDialog.get(), "m_pUserNameLEdit", "admin");
    return pDialog;
  }

  // Filled by the dialog on an accepted Confirm. In the modify tests it is set beforehand and is
  // the record the dialog shows.
  LDEVICE_LOGIN_INFO m_struInfo;
};

TEST_F(DialogTest, RefusedInputShowsItsMessageAtItsField) {
  // Each case fills only what it needs, so the check under test is the first to fail. For example,
  // "empty address" types a nick name and leaves the IP blank.
  const std::vector<RefusedCase> vecCases = {
      {"cross section",
       "m_pRadioBtnIPRegion",
       {{"m_pIpLEdit", "192.168.1.10"}, {"m_pEndIpLEdit", "192.168.2.20"}},
       "m_pEndIpLEdit",
       "The IP address can not cross section."},
      {"end below start",
       "m_pRadioBtnIPRegion",
       {{"m_pIpLEdit", "192.168.1.10"}, {"m_pEndIpLEdit", "192.168.1.5"}},
       "m_pEndIpLEdit",
       "the end ip can not smaller than the start ip."},
      {"start not IPv4",
       "m_pRadioBtnIPRegion",
       {{"m_pIpLEdit", "192.168.1"}, {"m_pEndIpLEdit", "192.168.1.5"}},
       "m_pIpLEdit",
       "IP Address is not correct."},
      {"end not IPv4",
       "m_pRadioBtnIPRegion",
       {{"m_pIpLEdit", "192.168.1.1"}, {"m_pEndIpLEdit", "host.example"}},
       "m_pEndIpLEdit",
       "IP Address is not correct."},
      {"port below 2000",
       "m_pRadioBtnIP",
       {{"m_pLineEditDevName", "Hall"}, {"m_pIpLEdit", "127.0.0.30"}, {"m_pPortLEdit", "1999"}},
       "m_pPortLEdit",
       "Port No. ranges from 2000 to 65535."},
      {"region port below 2000",
       "m_pRadioBtnIPRegion",
       {{"m_pIpLEdit", "127.0.0.1"}, {"m_pEndIpLEdit", "127.0.0.2"}, {"m_pPortLEdit", "80"}},
       "m_pPortLEdit",
       "Port No. ranges from 2000 to 65535."},
      {"empty nick name",
       "m_pRadioBtnIP",
       {{"m_pIpLEdit", "127.0.0.30"}},
       "m_pLineEditDevName",
       "Nick name cannot be empty."},
      {"empty address",
       "m_pRadioBtnIP",
       {{"m_pLineEditDevName", "Hall"}},
       "m_pIpLEdit",
       "Address cannot be empty."},
      {"IP server without serial",
       "m_pRadioBtnIPServer",
       {{"m_pLineEditDevName", "Hall"}, {"m_pIpLEdit", "127.0.0.30"}},
       "m_pLineEditSerial",
       "Device Name Or Serial cannot be both empty."},
      {"blank user name",
       "m_pRadioBtnIP",
       {{"m_pLineEditDevName", "Hall"}, {"m_pIpLEdit", "127.0.0.30"}, {"m_pUserNameLEdit", "  "}},
       "m_pUserNameLEdit",
       "User name cannot be empty."},
  };
  for (const RefusedCase& refused : vecCases) {
    SCOPED_TRACE(refused.szCase);
    // A fresh dialog per case, so focus and field text do not carry over from the previous case.
    auto pDialog = Open(refused.szRadio);
    for (const Field& field : refused.vecFields) {
      TypeInto(pDialog.get(), field.szName, field.strText);
    }
    ClickConfirm(pDialog.get());
    // A refusal leaves the dialog shown and its result not Accepted, so the user can correct the
    // named field.
    EXPECT_TRUE(pDialog->isVisible());
    EXPECT_NE(pDialog->result(), QDialog::Accepted);
    EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), refused.strMessage);
    ASSERT_NE(pDialog->focusWidget(), nullptr);
    // Focus moves to the refused field, so its object name must equal szField.
    EXPECT_EQ(pDialog->focusWidget()->objectName(), refused.szField);
    // Credentials are remembered only on accept, so after a refusal the key cleared in SetUp is
    // still invalid.
    EXPECT_FALSE(
        CUiSingleton<CTemporaryDataManager>::Instance()->GetValue("Transcoder/UserName").isValid());
  }
}

// What the validator lets through (a paste of a direction override, a text set directly)
// is refused on confirm by the same rule as every stored name.
TEST_F(DialogTest, DirectionAndControlCharactersInNamesAreRefused) {
  // Each text holds one character the validator would stop when typed. setText places it in the
  // field anyway.
  const struct {
    const char* szField;
    QString strText;
    QString strMessage;
  } vecCases[] = {
      {"m_pLineEditDevName", QStringLiteral("Hall\u202Egnp.exe"),
       "Nick name cannot contain control or text-direction characters."},
      {"m_pLineEditDevName", QStringLiteral("Hall\tWest"),
       "Nick name cannot contain control or text-direction characters."},
      {"m_pUserNameLEdit", QStringLiteral("ad\u2067min"),
       "User name cannot contain control or text-direction characters."},
  };
  for (const auto& c : vecCases) {
    SCOPED_TRACE(c.strText.toStdString());
    auto pDialog = Open("m_pRadioBtnIP");
    // Name and address are made valid first, so the only fault left is the character set into
    // szField. When szField is the nick name, that text replaces "Hall".
    TypeInto(pDialog.get(), "m_pLineEditDevName", "Hall");
    TypeInto(pDialog.get(), "m_pIpLEdit", "127.0.0.30");
    pDialog->findChild<QLineEdit*>(c.szField)->setText(c.strText);  // past the validator
    ClickConfirm(pDialog.get());
    EXPECT_NE(pDialog->result(), QDialog::Accepted);
    EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), c.strMessage);
    ASSERT_NE(pDialog->focusWidget(), nullptr);
    EXPECT_EQ(pDialog->focusWidget()->objectName(), c.szField);
  }
}

// The nick name field holds up to 64 bytes of the local 8-bit text: a longer name, typed or
// pasted, is cut between characters, never inside a multi-byte one.
TEST_F(DialogTest, NickNameHoldsItsWidthInBytesCutBetweenCharacters) {
  const QString strEuro = QString::fromUtf8("\xe2\x82\xac");  // 3 bytes
  // With 64 bytes allowed, 1 + 21×3 = 64 fits exactly. But 2 + 21×3 = 65 would not, so the last
  // euro is dropped and 2 + 20×3 = 62 bytes stay.
  const struct {
    QString strPasted;
    QString strKept;
  } vecCases[] = {
      {QString(64, 'n'), QString(64, 'n')},
      {QString(70, 'n'), QString(64, 'n')},
      {"n" + strEuro.repeated(21), "n" + strEuro.repeated(21)},    // 64 bytes
      {"nn" + strEuro.repeated(21), "nn" + strEuro.repeated(20)},  // the last one would not fit
  };
  for (const auto& c : vecCases) {
    SCOPED_TRACE(c.strPasted.toStdString());
    auto pDialog = Open("m_pRadioBtnIP");
    auto* pName = pDialog->findChild<QLineEdit*>("m_pLineEditDevName");
    pName->clear();
    // The field is cleared first, so the whole inserted text is what gets measured against the 64
    // bytes.
    pName->insert(c.strPasted);
    // The cut already shows in the field before Confirm, and the record receives exactly that
    // text.
    EXPECT_EQ(pName->text(), c.strKept);
    TypeInto(pDialog.get(), "m_pIpLEdit", "127.0.0.30");
    ClickConfirm(pDialog.get());
    EXPECT_EQ(pDialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_struInfo.strName, c.strKept);
  }
}

// "8x" is not a number, so the port counts as 0. Since 0 is below 2000, the range message shows.
TEST_F(DialogTest, PortThatIsNoNumberCountsAsZero) {
  auto pDialog = Open("m_pRadioBtnIP");
  TypeInto(pDialog.get(), "m_pLineEditDevName", "Hall");
  TypeInto(pDialog.get(), "m_pIpLEdit", "127.0.0.30");
  pDialog->findChild<QLineEdit*>("m_pPortLEdit")->setText("8x");  // past the validator
  ClickConfirm(pDialog.get());
  EXPECT_EQ(m_struInfo.wPort, 0);
  EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), "Port No. ranges from 2000 to 65535.");
}

TEST_F(DialogTest, RegionEndIsRewrittenIntoTheStartsSection) {
  auto pDialog = Open("m_pRadioBtnIPRegion");
  TypeInto(pDialog.get(), "m_pIpLEdit", "192.168.1.10");
  TypeInto(pDialog.get(), "m_pEndIpLEdit", "192.168.001.20");
  ClickConfirm(pDialog.get());
  EXPECT_EQ(pDialog->result(), QDialog::Accepted);
  // Region mode is stored as 1. The plain address mode is 2 and the IP server mode is 3, as the
  // other tests show.
  EXPECT_EQ(m_struInfo.iAddMode, 1);
  EXPECT_EQ(m_struInfo.strAddress, "192.168.1.10");
  EXPECT_EQ(m_struInfo.strEndIP, "192.168.1.20");
  EXPECT_EQ(pDialog->findChild<QLineEdit*>("m_pEndIpLEdit")->text(), "192.168.1.20");
}

TEST_F(DialogTest, AcceptedInputIsTrimmedExceptThePasswordAndRemembered) {
  auto pDialog = Open("m_pRadioBtnIP");
  TypeInto(pDialog.get(), "m_pLineEditDevName", "  Hall ");
  TypeInto(pDialog.get(), "m_pIpLEdit", "127.0.0.30");
  TypeInto(pDialog.get(), "m_pPortLEdit", "2000");
  TypeInto(pDialog.get(), "m_pUserNameLEdit", " operator ");
  // The trailing blank must survive. The password is the one field kept untrimmed, both in the
  // record and in the remembered value.
  TypeInto(pDialog.get(), "m_pPasswordLEdit", "Secret-1 ");
  ClickConfirm(pDialog.get());
  ASSERT_EQ(pDialog->result(), QDialog::Accepted);
  EXPECT_EQ(m_struInfo.iAddMode, 2);
  EXPECT_EQ(m_struInfo.strName, "Hall");
  EXPECT_EQ(m_struInfo.wPort, 2000);
  EXPECT_EQ(m_struInfo.strUserName, "operator");
  EXPECT_EQ(m_struInfo.strPassword, "Secret-1 ");
  // On accept, the user name and password are kept in the temporary data manager under these two
  // keys.
  CTemporaryDataManager* pTemporary = CUiSingleton<CTemporaryDataManager>::Instance();
  EXPECT_EQ(pTemporary->GetValue("Transcoder/UserName").toString(), "operator");
  EXPECT_EQ(pTemporary->GetValue("Transcoder/Password").toString(), "Secret-1 ");

  // The next dialog starts from the remembered values.
  CAddTranscoderDialog next(nullptr, false, 2, &m_struInfo);
  EXPECT_EQ(next.findChild<QLineEdit*>("m_pUserNameLEdit")->text(), "operator");
}

// The IP server's port is asked for, prefilled with the usual one, and taken as typed.
TEST_F(DialogTest, IPServerTakesTheServersPortAsTyped) {
  auto pDialog = Open("m_pRadioBtnIPServer");
  auto* pPort = pDialog->findChild<QLineEdit*>("m_pPortLEdit");
  EXPECT_FALSE(pPort->isHidden());
  // In IP server mode the port field is prefilled with 7071, and its label names the server's
  // port.
  EXPECT_EQ(pPort->text(), "7071");
  EXPECT_EQ(pDialog->findChild<QLabel*>("m_pLabelPort")->text(), "Server Port:");
  TypeInto(pDialog.get(), "m_pLineEditDevName", "Remote");
  TypeInto(pDialog.get(), "m_pIpLEdit", "127.0.0.30");
  TypeInto(pDialog.get(), "m_pLineEditSerial", "SIM0000000001");
  // Port 1 is below 2000, so the first Confirm is refused. The same open dialog is then confirmed
  // again with 17071.
  pPort->setText("1");
  ClickConfirm(pDialog.get());
  EXPECT_NE(pDialog->result(), QDialog::Accepted);
  EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), "Port No. ranges from 2000 to 65535.");
  TypeInto(pDialog.get(), "m_pPortLEdit", "17071");
  ClickConfirm(pDialog.get());
  ASSERT_EQ(pDialog->result(), QDialog::Accepted);
  // The typed serial is stored as the login server ID, and 17071 is kept as typed.
  EXPECT_EQ(m_struInfo.iAddMode, 3);
  EXPECT_EQ(m_struInfo.wPort, 17071);
  EXPECT_EQ(m_struInfo.strLoginServerID, "SIM0000000001");
}

// The true argument opens the dialog for modify, filled from m_struInfo. Mode 3 checks the IP
// server radio, and the region radio is disabled.
TEST_F(DialogTest, ModifyModeShowsTheRecordAndOffersNoRegion) {
  m_struInfo.iAddMode = 3;
  m_struInfo.strName = "Remote";
  m_struInfo.strAddress = "127.0.0.30";
  m_struInfo.strLoginServerID = "Transcoder-1";
  m_struInfo.strUserName = "admin";
  CAddTranscoderDialog dialog(nullptr, true, 2, &m_struInfo);
  EXPECT_FALSE(dialog.findChild<QRadioButton*>("m_pRadioBtnIPRegion")->isEnabled());
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("m_pRadioBtnIPServer")->isChecked());
  EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pLineEditSerial")->text(), "Transcoder-1");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pLineEditDevName")->text(), "Remote");
}

// A record as the management model fills it for Modify.
LDEVICE_LOGIN_INFO StoredRecord(int iAddMode, uint16_t wPort) {
  LDEVICE_LOGIN_INFO struInfo;
  struInfo.iAddMode = iAddMode;
  struInfo.strName = "Remote";
  struInfo.strAddress = "127.0.0.30";
  struInfo.wPort = wPort;
  struInfo.strLoginServerID = "VDEMOIPS03";
  struInfo.strUserName = " admin";  // stored with a blank, by another program
  // The trailing blank shows that an untouched password comes back byte for byte.
  struInfo.strPassword = "Secret-1 ";
  // The dialog shows no device ID. Checking it after Confirm proves that fields the dialog does
  // not edit pass through unchanged.
  struInfo.dwDeviceID = 7;
  return struInfo;
}

// Modify of a device reached through an IP server shows the server's address and port, the
// device's serial number and the mode, which cannot be changed there.
TEST_F(DialogTest, ModifyShowsTheIPServerAndItsPortAndTheMode) {
  m_struInfo = StoredRecord(3, 17071);
  CAddTranscoderDialog dialog(nullptr, true, 2, &m_struInfo);
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pIpLEdit")->text(), "127.0.0.30");
  EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelIP")->text(), "Server Address:");
  auto* pPort = dialog.findChild<QLineEdit*>("m_pPortLEdit");
  // For an IP server record, the modify dialog keeps the port visible and editable with the stored
  // 17071.
  EXPECT_TRUE(pPort->isVisible());
  EXPECT_TRUE(pPort->isEnabled());
  EXPECT_EQ(pPort->text(), "17071");
  EXPECT_EQ(dialog.findChild<QLabel*>("m_pLabelPort")->text(), "Server Port:");
  EXPECT_TRUE(dialog.findChild<QLineEdit*>("m_pLineEditSerial")->isVisible());
  EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pLineEditSerial")->text(), "VDEMOIPS03");
  auto* pServerMode = dialog.findChild<QRadioButton*>("m_pRadioBtnIPServer");
  EXPECT_TRUE(pServerMode->isVisible());
  EXPECT_TRUE(pServerMode->isChecked());
  // Another mode would empty the form: none can be chosen.
  for (const char* szRadio : {"m_pRadioBtnIP", "m_pRadioBtnIPRegion", "m_pRadioBtnIPServer"}) {
    SCOPED_TRACE(szRadio);
    EXPECT_FALSE(dialog.findChild<QRadioButton*>(szRadio)->isEnabled());
  }
  // Clicking a disabled radio does nothing, so the form keeps the record's nick name.
  dialog.findChild<QRadioButton*>("m_pRadioBtnIP")->click();
  EXPECT_EQ(dialog.findChild<QLineEdit*>("m_pLineEditDevName")->text(), "Remote");
}

// What the user leaves as it was stays as the record had it, unchecked; what the user
// changes is taken (and checked) as typed.
struct ModifyCase {
  const char* szCase;
  int iAddMode;
  // The port the record holds before the dialog opens.
  uint16_t wStoredPort;
  std::vector<Field> vecFields;  // typed
  // The record's port, nick name and user name expected after Confirm.
  uint16_t wPortAfter;
  QString strNameAfter;
  QString strUserNameAfter;
};

TEST_F(DialogTest, ModifyKeepsWhatIsLeftAsItWas) {
  // The third case stores 554, below the 2000 minimum. The port is left untouched, so it is not
  // checked and stays 554. In the last case, " operator " is trimmed because it was changed, while
  // an untouched " admin" keeps its blank.
  const std::vector<ModifyCase> vecCases = {
      {"IP server, nickname",
       3,
       17071,
       {{"m_pLineEditDevName", "Remote-2"}},
       17071,
       "Remote-2",
       " admin"},
      {"IP server, port", 3, 7071, {{"m_pPortLEdit", "17071"}}, 17071, "Remote", " admin"},
      {"address, nickname, port below 2000",
       2,
       554,
       {{"m_pLineEditDevName", "Hall"}},
       554,
       "Hall",
       " admin"},
      {"address, user name",
       2,
       8000,
       {{"m_pUserNameLEdit", " operator "}},
       8000,
       "Remote",
       "operator"},
  };
  for (const ModifyCase& c : vecCases) {
    SCOPED_TRACE(c.szCase);
    // Reset each case, because an accepted Confirm writes into m_struInfo.
    m_struInfo = StoredRecord(c.iAddMode, c.wStoredPort);
    CAddTranscoderDialog dialog(nullptr, true, 2, &m_struInfo);
    dialog.show();
    for (const Field& field : c.vecFields) {
      TypeInto(&dialog, field.szName, field.strText);
    }
    ClickConfirm(&dialog);
    // On failure, the tool tip text is printed to show which check refused.
    ASSERT_EQ(dialog.result(), QDialog::Accepted)
        << VorlanGUIToolkit::CToolTip::LastText().toStdString();
    EXPECT_EQ(m_struInfo.iAddMode, c.iAddMode);
    EXPECT_EQ(m_struInfo.wPort, c.wPortAfter);
    EXPECT_EQ(m_struInfo.strName, c.strNameAfter);
    EXPECT_EQ(m_struInfo.strUserName, c.strUserNameAfter);
    // No case edits these fields, so they must come back exactly as StoredRecord set them.
    EXPECT_EQ(m_struInfo.strAddress, "127.0.0.30");
    EXPECT_EQ(m_struInfo.strLoginServerID, "VDEMOIPS03");
    EXPECT_EQ(m_struInfo.strPassword, "Secret-1 ");
    EXPECT_EQ(m_struInfo.dwDeviceID, 7u);
  }
}

// Typing 80 makes the port a changed field, so unlike the untouched 554 above it meets the range
// check and is refused. The mode stays 3.
TEST_F(DialogTest, ModifyChecksWhatIsChanged) {
  m_struInfo = StoredRecord(3, 17071);
  CAddTranscoderDialog dialog(nullptr, true, 2, &m_struInfo);
  dialog.show();
  TypeInto(&dialog, "m_pPortLEdit", "80");
  ClickConfirm(&dialog);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), "Port No. ranges from 2000 to 65535.");
  EXPECT_EQ(m_struInfo.iAddMode, 3);
}

}  // namespace
}  // namespace pagetest
