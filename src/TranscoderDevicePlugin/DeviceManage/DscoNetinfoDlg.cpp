/*
 * Shows a found device's MAC, software version and serial number, and lets the user edit its IPv4
 * address, port, subnet mask and gateway along with the device password. The changes are sent
 * through the discovery library. The constructor fills the fields from the record and hides the
 * gateway row when the record's gateway flag is 0. OnModifyNetInfo runs CheckInput, packs a zeroed
 * parameter block and calls the library in a worker under the wait animation; only on success does
 * it write the new values back into the caller's record. Three buttons copy the shown identity
 * texts to the clipboard.
 */
#include "DscoNetinfoDlg.h"

#include <PanelModel/InformationMgr.h>
#include <VorlanGUIToolkit/IntValidator.h>
#include <VorlanGUIToolkit/IpAddress.h>
#include <VorlanGUIToolkit/RegExpValidator.h>
#include <VorlanGUIToolkit/TextCodec.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/WaitWatcher.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <cstring>
#include <string>

#include "DeviceManageDefs.h"
#include "DialogSupport.h"
#include "DscoCalls.h"
#include "Ui/DialogHelp.h"
#include "UiResources.h"
#include "ui_CDscoNetinfoDlg.h"

namespace TranscoderDevicePlugin {

using VorlanGUIToolkit::CRegExpValidator;

namespace {

constexpr QSize kDialogSize(533, 410);

// Moves the focus to the field and shows the message as a tooltip at its top-left corner;
// CheckInput calls it for each failing check.
void ShowFieldMessage(QWidget* pField, const QString& strText) {
  pField->setFocus();
  VorlanGUIToolkit::CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, pField);
}

// Either numeric family is accepted, so an IPv6 text passes just as an IPv4 text does.
bool IsIpAddress(const QString& strText) {
  return VorlanGUIToolkit::ParseIp4(strText) || VorlanGUIToolkit::ParseIpv6(strText);
}

// Converts the text with the toolkit's codec and copies at most nWidth bytes, so a longer text is
// cut at the width. The block must be zeroed beforehand, because nothing here writes the bytes
// after the copied ones.
void CopyToBlock(char* pField, size_t nWidth, const QString& strText) {
  const std::string strBytes = VorlanGUIToolkit::ConvertFromUnicode(strText, nullptr);
  std::memcpy(pField, strBytes.data(), std::min(nWidth, strBytes.size()));
}

}  // namespace

CDscoNetinfoDlg::CDscoNetinfoDlg(QWidget* pParent, DSCO_ONLINE_DEVICE* pRecord)
    : CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::CDscoNetinfoDlg>()),
      m_pRecord(pRecord) {
  m_pUi->setupUi(GetSetUpUiWidget());
  SetTitle(tr("Modify Network Parameter"));
  SetCloseBtnVisible(true);

  // The identity labels come from the record. The MAC label's text is also the address the request
  // is sent to later.
  m_pUi->m_pLabelMac->setText(DSCO_FIELD_TEXT(*pRecord, szMac));
  m_pUi->m_pLabelSoftv->setText(DSCO_FIELD_TEXT(*pRecord, szSoftwareVersion));
  m_pUi->m_pLabelSerial->setText(DSCO_FIELD_TEXT(*pRecord, szSerialNumber));
  m_pUi->m_pLineEditIpAddr->setValidator(
      new CRegExpValidator(CRegExpValidator::KIND_IP_ADDRESS, this));
  m_pUi->m_pLineEditIpAddr->setText(DSCO_FIELD_TEXT(*pRecord, szIPv4Address));
  m_pUi->m_pLineEditPort->setMaxLength(kPortDigits);
  m_pUi->m_pLineEditPort->setValidator(new VorlanGUIToolkit::CIntValidator(1, kMaxPort, this));
  m_pUi->m_pLineEditPort->setToolTip(tr("Port No. ranges from 2000 to 65535."));
  m_pUi->m_pLineEditPort->setText(QString::number(pRecord->dwPort));
  m_pUi->m_pLineEditSubnetMask->setValidator(
      new CRegExpValidator(CRegExpValidator::KIND_IP_ADDRESS, this));
  m_pUi->m_pLineEditSubnetMask->setText(DSCO_FIELD_TEXT(*pRecord, szSubnetMask));
  m_pUi->m_pLineEditGateway->setValidator(
      new CRegExpValidator(CRegExpValidator::KIND_IP_ADDRESS, this));
  // When the gateway flag is 0, the gateway row is hidden, CheckInput skips it, and an empty
  // gateway is sent.
  if (pRecord->byGatewayFlag != 0) {
    m_pUi->m_pLineEditGateway->setText(DSCO_FIELD_TEXT(*pRecord, szGateway));
  } else {
    m_pUi->m_pLineEditGateway->hide();
    m_pUi->m_pLabelGateway->hide();
  }
  m_pUi->m_pLineEditPassword_2->setMaxLength(kMaxDevicePasswordLength);
  // The request goes where the device last answered (its MAC text names it).
  ShowTarget(m_pUi->m_pLabelMac->text().toUtf8());

  ReConnect(this, &CDscoNetinfoDlg::OnModifyNetInfo);
  connect(m_pUi->pushButton, &QAbstractButton::clicked, this, &CDscoNetinfoDlg::OnCopyMacInfo);
  connect(m_pUi->pushButton_2, &QAbstractButton::clicked, this, &CDscoNetinfoDlg::OnCopySoftvInfo);
  connect(m_pUi->pushButton_3, &QAbstractButton::clicked, this, &CDscoNetinfoDlg::OnCopySeriInfo);

  for (QPushButton* pCopy : {m_pUi->pushButton, m_pUi->pushButton_2, m_pUi->pushButton_3}) {
    pCopy->setAutoDefault(false);  // Enter confirms the dialog, wherever the focus is
  }
  DialogSupport::NameFieldsByLabels(GetSetUpUiWidget());
  AddBottomHelp(this, QString::fromLatin1(kHelpHowToUse));
  DescribeBottomButtons(this, tr("Sends the new network parameters to the device."),
                        tr("Closes the dialog without changing the device."));
  // Tab moves through the editable fields first, then through the three copy buttons.
  DialogSupport::OrderTabs(
      this, {m_pUi->m_pLineEditIpAddr, m_pUi->m_pLineEditPort, m_pUi->m_pLineEditSubnetMask,
             m_pUi->m_pLineEditGateway, m_pUi->m_pLineEditPassword_2, m_pUi->pushButton,
             m_pUi->pushButton_2, m_pUi->pushButton_3});
  m_pUi->m_pLineEditIpAddr->setFocus();
  DialogSupport::FitToTexts(this, kDialogSize);
}

void CDscoNetinfoDlg::showEvent(QShowEvent* pEvent) {
  // The first-show setup runs once per dialog; later shows only call the base class.
  if (!m_bShownOnce) {
    m_bShownOnce = true;
    DialogSupport::OnFirstShow(this, QStringLiteral("DscoNetinfoDlg"), kDialogSize);
  }
  CBaseDialogWithBottom::showEvent(pEvent);
}

void CDscoNetinfoDlg::ShowTarget(const QByteArray& baMac) {
  m_pUi->m_pLabelTarget->setText(DscoRequestTargetText(baMac, true));
  DialogSupport::FitToTexts(this, size());
}

CDscoNetinfoDlg::~CDscoNetinfoDlg() = default;

bool CDscoNetinfoDlg::CheckInput() {
  // The checks run in field order and stop at the first failure, so only one tooltip shows at a
  // time. Whitespace around each text is ignored.
  const QString strIp = m_pUi->m_pLineEditIpAddr->text().trimmed();
  if (strIp.isEmpty()) {
    ShowFieldMessage(m_pUi->m_pLineEditIpAddr, tr("IP address cannot be empty."));
    return false;
  }
  if (!IsIpAddress(strIp)) {
    ShowFieldMessage(m_pUi->m_pLineEditIpAddr, tr("IP Address not correct."));
    return false;
  }
  // A text that is not a number gives 0, which fails the range check the same way an out-of-range
  // port does.
  const int iPort = m_pUi->m_pLineEditPort->text().trimmed().toInt();
  if (iPort < kMinPort || iPort > kMaxPort) {
    ShowFieldMessage(m_pUi->m_pLineEditPort, tr("Port No. ranges from 2000 to 65535."));
    return false;
  }
  const QString strMask = m_pUi->m_pLineEditSubnetMask->text().trimmed();
  if (strMask.isEmpty()) {
    ShowFieldMessage(m_pUi->m_pLineEditSubnetMask, tr("Subnet mask cannot be empty."));
    return false;
  }
  if (!VorlanGUIToolkit::IsNetMask(strMask)) {
    ShowFieldMessage(m_pUi->m_pLineEditSubnetMask, tr("Subnet Mask not correct."));
    return false;
  }
  const QString strGateway = m_pUi->m_pLineEditGateway->text().trimmed();
  if (m_pRecord->byGatewayFlag != 0 && strGateway != QLatin1String("0.0.0.0")) {
    if (strGateway.isEmpty()) {
      ShowFieldMessage(m_pUi->m_pLineEditGateway, tr("Default gateway cannot be empty."));
      return false;
    }
    if (!IsIpAddress(strGateway)) {
      ShowFieldMessage(m_pUi->m_pLineEditGateway, tr("Default gateway is not correct."));
      return false;
    }
  }
  return true;
}

void CDscoNetinfoDlg::OnModifyNetInfo() {
  m_pUi->m_labelModifyTip->clear();
  if (!CheckInput()) {
    return;
  }
  const QString strIp = m_pUi->m_pLineEditIpAddr->text().trimmed();
  const QString strMask = m_pUi->m_pLineEditSubnetMask->text().trimmed();
  // Without a gateway flag the gateway is sent empty, and on success it is also stored empty in
  // the record.
  const QString strGateway =
      m_pRecord->byGatewayFlag != 0 ? m_pUi->m_pLineEditGateway->text().trimmed() : QString();
  // The value has already passed CheckInput's range check before this cast.
  const uint16_t wPort = static_cast<uint16_t>(m_pUi->m_pLineEditPort->text().trimmed().toInt());

  DSCO_NET_PARAM struParam;
  // Zeroed first, so each text field ends with zeros after its copied bytes and every field not
  // set below stays zero.
  std::memset(&struParam, 0, sizeof(struParam));
  CopyToBlock(struParam.szIPv4Address, sizeof(struParam.szIPv4Address), strIp);
  CopyToBlock(struParam.szSubnetMask, sizeof(struParam.szSubnetMask), strMask);
  CopyToBlock(struParam.szGateway, sizeof(struParam.szGateway), strGateway);
  struParam.wPort = wPort;
  // The MAC is taken from the label the constructor filled from the record; the same bytes go to
  // ShowTarget and to the library.
  const QByteArray baMac = m_pUi->m_pLabelMac->text().toUtf8();
  const QByteArray baPassword = m_pUi->m_pLineEditPassword_2->text().toUtf8();
  ShowTarget(baMac);

  const QPointer<CDscoNetinfoDlg> pSelf(this);
  VorlanGUIToolkit::CWaitWatcher watcher;
  // The worker reads the MAC, the password and the block by reference; all three are locals of
  // this call.
  const SDscoAnswer answer = watcher.RunForResult<SDscoAnswer>(
      [&baMac, &baPassword, &struParam] {
        SDscoAnswer answerCall;
        // A result of 1 means success; for any other value the last error is read in the same
        // worker, right after the failing call.
        answerCall.iResult = DscoDeviceCalls().pfnModifyNetParam(
            baMac.constData(), baPassword.constData(), &struParam);
        if (answerCall.iResult != 1) {
          answerCall.dwError = DscoDeviceCalls().pfnGetLastError();
        }
        return answerCall;
      },
      this, QString::fromLatin1(kWaitAnimation), tr("Processing..."), SDscoAnswer());
  if (pSelf == nullptr) {
    return;  // closed with the page while the device answered
  }

  QWidget* pParent = parentWidget();
  if (answer.iResult == 1) {
    // Only a successful answer updates the caller's record. DscoSetText cuts each text to its
    // field and zeroes the rest, so DscoText can read the fields back.
    DscoSetText(m_pRecord->szIPv4Address, sizeof(m_pRecord->szIPv4Address), strIp.toUtf8());
    DscoSetText(m_pRecord->szSubnetMask, sizeof(m_pRecord->szSubnetMask), strMask.toUtf8());
    DscoSetText(m_pRecord->szGateway, sizeof(m_pRecord->szGateway), strGateway.toUtf8());
    m_pRecord->dwPort = wPort;
    VorlanGUIToolkit::CUiSingleton<PanelModel::CInformationMgr>::Instance()
        ->ShowInformationAtScreenRightBottom(tr("Modify network parameter succeed."), pParent,
                                             false, false, false);
    accept();
    return;
  }
  // The failure message names the device by its serial label, although the request itself was
  // addressed by MAC.
  const QString strText =
      tr("The network parameters of the device %1 were not changed: %2")
          .arg(m_pUi->m_pLabelSerial->text(), DscoErrorText(answer.dwError, false));
  // The dialog closes first: the error box belongs to the page, not to a closed dialog.
  accept();
  VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
      VorlanGUIToolkit::CWarningDlg::EMessageKind::kError, strText, pParent);
}

void CDscoNetinfoDlg::OnCopyMacInfo() {
  // Each of the three copy slots puts its label's exact text on the system clipboard.
  QGuiApplication::clipboard()->setText(m_pUi->m_pLabelMac->text());
}

void CDscoNetinfoDlg::OnCopySoftvInfo() {
  QGuiApplication::clipboard()->setText(m_pUi->m_pLabelSoftv->text());
}

void CDscoNetinfoDlg::OnCopySeriInfo() {
  QGuiApplication::clipboard()->setText(m_pUi->m_pLabelSerial->text());
}

}  // namespace TranscoderDevicePlugin
