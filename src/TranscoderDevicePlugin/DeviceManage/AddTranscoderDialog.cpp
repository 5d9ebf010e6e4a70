/*
 * Collects the login details of one transcoder into the caller's LDEVICE_LOGIN_INFO record, either
 * for a new device or to modify a stored one. The radio buttons choose how the device is reached;
 * OnAddModeChanged clears the form and shows the fields of that mode. ShowBatchLayout narrows the
 * form to the credentials and passes OnBatchAddDVR to ReConnect in place of OnAddDevice. In modify
 * mode, a snapshot of the filled fields lets IsChanged and Entered keep the stored values the user
 * did not touch and skip their checks. The last accepted user name and password are kept in
 * CTemporaryDataManager and prefilled in the next dialog.
 */
#include "AddTranscoderDialog.h"

#include <VorlanGUIToolkit/IntValidator.h>
#include <VorlanGUIToolkit/IpAddress.h>
#include <VorlanGUIToolkit/RegExpValidator.h>
#include <VorlanGUIToolkit/TemporaryDataManager.h>
#include <VorlanGUIToolkit/ToolTip.h>

#include <QLineEdit>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include "DeviceManageDefs.h"
#include "DialogSupport.h"
#include "Ui/DialogHelp.h"
#include "logical/DatabaseSession/NameWidths.h"
#include "logical/NameRule.h"
#include "ui_CAddTranscoderDialog.h"

namespace TranscoderDevicePlugin {

using VorlanGUIToolkit::CRegExpValidator;
using VorlanGUIToolkit::CTemporaryDataManager;
using VorlanGUIToolkit::CUiSingleton;

namespace {

// Keys for the last accepted credentials: the constructor reads them, and RememberCredentials
// writes them.
const QString kKeyUserName = QStringLiteral("Transcoder/UserName");
const QString kKeyPassword = QStringLiteral("Transcoder/Password");
// The base size for fitting the texts and for the first show; the batch layout keeps only its
// width.
constexpr QSize kDialogSize(500, 350);
constexpr uint16_t kDefaultIPServerPort = 7071;  // where an IP server usually listens

}  // namespace

// pInfo is dereferenced here in modify mode and written by every accepting handler, so it must not
// be null. In modify mode the stored add mode takes the place of iAddMode.
CAddTranscoderDialog::CAddTranscoderDialog(QWidget* pParent, bool bModify, int iAddMode,
                                           LDEVICE_LOGIN_INFO* pInfo)
    : CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::CAddTranscoderDialog>()),
      m_iAddMode(bModify ? pInfo->iAddMode : iAddMode),
      m_bModify(bModify),
      m_pInfo(pInfo) {
  m_pUi->setupUi(GetSetUpUiWidget());
  SetCloseBtnVisible(true);
  DialogSupport::FitToTexts(this, kDialogSize);

  // The new-group box stays hidden, yet both handlers still read its checked state into
  // bLoginFlag.
  m_pUi->m_pCheckBoxNewGroup->hide();
  m_pUi->m_pLabelNewGroup->hide();
  // Each click on a mode button rebuilds the form through OnAddModeChanged, which clears the
  // entries.
  for (QRadioButton* pRadio :
       {m_pUi->m_pRadioBtnIP, m_pUi->m_pRadioBtnIPRegion, m_pUi->m_pRadioBtnIPServer}) {
    connect(pRadio, &QAbstractButton::clicked, this, &CAddTranscoderDialog::OnAddModeChanged);
  }

  // Prefilled with the credentials of the last accepted dialog.
  CTemporaryDataManager* pTemporary = CUiSingleton<CTemporaryDataManager>::Instance();
  m_pUi->m_pUserNameLEdit->setText(pTemporary->GetValue(kKeyUserName).toString());
  m_pUi->m_pPasswordLEdit->setText(pTemporary->GetValue(kKeyPassword).toString());

  m_pUi->m_pLineEditDevName->setValidator(
      new CRegExpValidator(CRegExpValidator::KIND_NAME, static_cast<int>(kDeviceNameBytes), this));
  m_pUi->m_pIpLEdit->setValidator(new CRegExpValidator(CRegExpValidator::KIND_ADDRESS, this));
  m_pUi->m_pEndIpLEdit->setValidator(new CRegExpValidator(CRegExpValidator::KIND_ADDRESS, this));
  m_pUi->m_pPortLEdit->setMaxLength(kPortDigits);
  // The validator's lower bound is 1; kMinPort is enforced only when OnAddDevice runs.
  m_pUi->m_pPortLEdit->setValidator(new VorlanGUIToolkit::CIntValidator(1, kMaxPort, this));
  m_pUi->m_pPortLEdit->setToolTip(tr("Port No. ranges from 2000 to 65535."));
  m_pUi->m_pLineEditSerial->setValidator(
      new CRegExpValidator(CRegExpValidator::KIND_DEVICE_SERIAL, this));
  m_pUi->m_pUserNameLEdit->setValidator(new CRegExpValidator(CRegExpValidator::KIND_NAME, this));
  m_pUi->m_pPasswordLEdit->setMaxLength(kMaxDevicePasswordLength);

  if (bModify) {
    const bool bServer = pInfo->iAddMode == kAddModeIPServer;
    (bServer ? m_pUi->m_pRadioBtnIPServer : m_pUi->m_pRadioBtnIP)->setChecked(true);
    // This runs before the fields are filled because it clears them and sets the mode's default
    // port; run after them, it would wipe the stored values.
    OnAddModeChanged();
    m_pUi->m_pCheckBoxNewGroup->hide();
    m_pUi->m_pLabelNewGroup->hide();
    m_pUi->m_pLineEditDevName->setText(pInfo->strName);
    m_pUi->m_pIpLEdit->setText(pInfo->strAddress);
    m_pUi->m_pPortLEdit->setText(QString::number(pInfo->wPort));
    m_pUi->m_pUserNameLEdit->setText(pInfo->strUserName);
    m_pUi->m_pPasswordLEdit->setText(pInfo->strPassword);
    m_pUi->m_pLineEditSerial->setText(pInfo->strLoginServerID);
    // The mode says how the device is reached; choosing another would empty the form.
    for (QRadioButton* pRadio :
         {m_pUi->m_pRadioBtnIP, m_pUi->m_pRadioBtnIPRegion, m_pUi->m_pRadioBtnIPServer}) {
      pRadio->setEnabled(false);
    }
    // The server button is shown only for a device stored in that mode, since adding in that mode
    // is not offered.
    m_pUi->m_pRadioBtnIPServer->setVisible(bServer);
    // As shown, after the fields cut what does not fit them.
    for (const QLineEdit* pField :
         {static_cast<QLineEdit*>(m_pUi->m_pLineEditDevName),
          static_cast<QLineEdit*>(m_pUi->m_pIpLEdit), static_cast<QLineEdit*>(m_pUi->m_pPortLEdit),
          static_cast<QLineEdit*>(m_pUi->m_pUserNameLEdit),
          static_cast<QLineEdit*>(m_pUi->m_pPasswordLEdit),
          static_cast<QLineEdit*>(m_pUi->m_pLineEditSerial)}) {
      // An untouched field whose stored value was cut on display therefore counts as unchanged,
      // and Entered returns the full stored value instead of the cut text.
      m_hashFilled.insert(pField, pField->text());
    }
  } else {
    // Without an add mode, only the single-address button stays usable.
    if (iAddMode == kAddModeNone) {
      m_pUi->m_pRadioBtnIPServer->setEnabled(false);
      m_pUi->m_pRadioBtnIPRegion->setEnabled(false);
    }
    m_pUi->m_pRadioBtnIP->setChecked(true);
    OnAddModeChanged();
    // Adding through an IP server is not offered: such devices are stored by other means.
    m_pUi->m_pRadioBtnIPServer->hide();
  }

  ReConnect(this, &CAddTranscoderDialog::OnAddDevice);

  AddBottomHelp(this, QString::fromLatin1(kHelpHowToUse));
  DescribeBottomButtons(this, tr("Checks the entries and saves the device."),
                        tr("Closes the dialog without saving."));
  DialogSupport::OrderTabs(
      this, {m_pUi->m_pLineEditDevName, m_pUi->m_pIpLEdit, m_pUi->m_pEndIpLEdit,
             m_pUi->m_pPortLEdit, m_pUi->m_pLineEditSerial, m_pUi->m_pUserNameLEdit,
             m_pUi->m_pPasswordLEdit, m_pUi->m_pCheckBoxNewGroup, m_pUi->m_pRadioBtnIP,
             m_pUi->m_pRadioBtnIPRegion, m_pUi->m_pRadioBtnIPServer});
}

CAddTranscoderDialog::~CAddTranscoderDialog() = default;

// Hides the name, address, port and serial rows and sets m_bBatchLayout, which showEvent reads
// only on the first show.
void CAddTranscoderDialog::ShowBatchLayout() {
  for (QWidget* pWidget :
       {static_cast<QWidget*>(m_pUi->m_pLabelDevName),
        static_cast<QWidget*>(m_pUi->m_pLineEditDevName), static_cast<QWidget*>(m_pUi->m_pLabelIP),
        static_cast<QWidget*>(m_pUi->m_pIpLEdit), static_cast<QWidget*>(m_pUi->m_pLabelEndIP),
        static_cast<QWidget*>(m_pUi->m_pEndIpLEdit), static_cast<QWidget*>(m_pUi->m_pLabelPort),
        static_cast<QWidget*>(m_pUi->m_pPortLEdit), static_cast<QWidget*>(m_pUi->m_pLabelSerial),
        static_cast<QWidget*>(m_pUi->m_pLineEditSerial)}) {
    pWidget->hide();
  }
  m_pUi->m_pUserNameLEdit->setFocus();
  m_bBatchLayout = true;
  ReConnect(this, &CAddTranscoderDialog::OnBatchAddDVR);
}

void CAddTranscoderDialog::showEvent(QShowEvent* pEvent) {
  // The first-show handling runs once per dialog; later shows go only to the base class.
  if (!m_bShownOnce) {
    m_bShownOnce = true;
    // The batch layout asks for two fields only: its size is its own.
    DialogSupport::OnFirstShow(this,
                               m_bBatchLayout ? QStringLiteral("AddTranscoderDialog/batch")
                                              : QStringLiteral("AddTranscoderDialog"),
                               m_bBatchLayout ? QSize(kDialogSize.width(), 0) : kDialogSize);
  }
  CBaseDialogWithBottom::showEvent(pEvent);
}

// The fields are preset, so in modify mode a value that differs from the snapshot counts as
// changed. Call this after the mode is set, since OnAddModeChanged clears the address and resets
// the port.
void CAddTranscoderDialog::SetAddressAndPort(const QString& strAddress, const QString& strPort) {
  m_pUi->m_pIpLEdit->setText(strAddress);
  m_pUi->m_pPortLEdit->setText(strPort);
}

// On every call this clears the name, address, end address and serial and resets the port to the
// mode's default, so switching modes drops typed text but keeps the credentials.
void CAddTranscoderDialog::OnAddModeChanged() {
  m_pUi->m_pIpLEdit->clear();
  m_pUi->m_pLineEditDevName->clear();
  m_pUi->m_pLineEditSerial->clear();
  m_pUi->m_pEndIpLEdit->clear();
  m_pUi->m_pLabelNewGroup->setText(m_pUi->m_pRadioBtnIPRegion->isChecked()
                                       ? tr("New group by device Ip.")
                                       : tr("New group by device name."));

  // When no button is checked, no branch runs and m_iAddMode keeps its value.
  if (m_pUi->m_pRadioBtnIP->isChecked()) {
    m_iAddMode = kAddModeIPDomain;
    m_pUi->m_pLabelIP->setText(tr("Address:"));
    m_pUi->m_pPortLEdit->setText(QString::number(kDefaultDevicePort));
  } else if (m_pUi->m_pRadioBtnIPRegion->isChecked()) {
    m_iAddMode = kAddModeIPRegion;
    m_pUi->m_pLabelIP->setText(tr("Start IP:"));
    m_pUi->m_pPortLEdit->setText(QString::number(kDefaultDevicePort));
  } else if (m_pUi->m_pRadioBtnIPServer->isChecked()) {
    m_iAddMode = kAddModeIPServer;
    m_pUi->m_pPortLEdit->setText(QString::number(kDefaultIPServerPort));
    m_pUi->m_pLineEditSerial->setToolTip(tr("Require only device Name or device serial."));
    m_pUi->m_pLabelSerial->setText(tr("Device Name/Serial:"));
    m_pUi->m_pLineEditSerial->setValidator(
        new CRegExpValidator(CRegExpValidator::KIND_DEVICE_SERIAL, this));
  }

  // Region mode hides the name and shows the end address, server mode shows the serial, and
  // address mode shows neither extra row.
  const bool bRegion = m_iAddMode == kAddModeIPRegion;
  const bool bServer = m_iAddMode == kAddModeIPServer;
  m_pUi->m_pLabelDevName->setVisible(!bRegion);
  m_pUi->m_pLineEditDevName->setVisible(!bRegion);
  m_pUi->m_pLabelSerial->setVisible(bServer);
  m_pUi->m_pLineEditSerial->setVisible(bServer);
  m_pUi->m_pLabelEndIP->setVisible(bRegion);
  m_pUi->m_pEndIpLEdit->setVisible(bRegion);
  if (bServer) {
    m_pUi->m_pLabelIP->setText(tr("Server Address:"));
    m_pUi->m_pLabelPort->setText(tr("Server Port:"));
  } else {
    m_pUi->m_pLabelPort->setText(tr("Port:"));
  }
  DialogSupport::NameFieldsByLabels(GetSetUpUiWidget());
  (bRegion ? m_pUi->m_pIpLEdit : m_pUi->m_pLineEditDevName)->setFocus();

  // The batch layout is applied again because the visibility set above would show its hidden rows.
  if (m_bBatch) {
    ShowBatchLayout();
  }
}

// The record is filled first so the checks read the trimmed entries from it; the checks follow the
// form's order and stop at the first failure, showing its message at that field.
void CAddTranscoderDialog::OnAddDevice() {
  const QLineEdit* pName = m_pUi->m_pLineEditDevName;
  const QLineEdit* pAddress = m_pUi->m_pIpLEdit;
  const QLineEdit* pPort = m_pUi->m_pPortLEdit;
  const QLineEdit* pSerial = m_pUi->m_pLineEditSerial;
  const QLineEdit* pUserName = m_pUi->m_pUserNameLEdit;
  // In modify mode an untouched field keeps its stored value through Entered; in add mode every
  // field is read.
  m_pInfo->strName = Entered(pName, m_pInfo->strName);
  m_pInfo->strAddress = Entered(pAddress, m_pInfo->strAddress);
  // The end address is read without Entered, and CheckAddressRange rewrites it in region mode.
  m_pInfo->strEndIP = m_pUi->m_pEndIpLEdit->text().trimmed();
  if (IsChanged(pPort)) {
    m_pInfo->wPort = pPort->text().trimmed().toUShort();  // 0 when not a number
  }
  m_pInfo->strLoginServerID = Entered(pSerial, m_pInfo->strLoginServerID);
  m_pInfo->strUserName = Entered(pUserName, m_pInfo->strUserName);
  // Blanks belong to a password.
  m_pInfo->strPassword = Entered(m_pUi->m_pPasswordLEdit, m_pInfo->strPassword, true);
  m_pInfo->bLoginFlag = m_pUi->m_pCheckBoxNewGroup->isChecked() ? 1 : 0;

  // Region mode checks only the address range here; the name and address checks below belong to
  // the other modes.
  if (m_iAddMode == kAddModeIPRegion) {
    if (!CheckAddressRange()) {
      return;
    }
  } else if (IsChanged(pName) && m_pInfo->strName.isEmpty()) {
    ShowFieldMessage(m_pUi->m_pLineEditDevName, tr("Nick name cannot be empty."));
    return;
  } else if (IsChanged(pName) && HasUnsafeNameCharacter(m_pInfo->strName)) {
    // Also what a paste or setText brought past the validator.
    ShowFieldMessage(m_pUi->m_pLineEditDevName,
                     tr("Nick name cannot contain control or text-direction characters."));
    return;
  } else if (IsChanged(pAddress) && m_pInfo->strAddress.isEmpty()) {
    ShowFieldMessage(m_pUi->m_pIpLEdit, tr("Address cannot be empty."));
    return;
  }
  // toUShort also gives 0 for a number above 65535, so an overflowing entry reaches this check as
  // 0.
  if (IsChanged(pPort) && m_pInfo->wPort < kMinPort) {
    ShowFieldMessage(m_pUi->m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."));
    return;
  }
  if (m_iAddMode == kAddModeIPServer && IsChanged(pSerial) && m_pInfo->strLoginServerID.isEmpty()) {
    ShowFieldMessage(m_pUi->m_pLineEditSerial, tr("Device Name Or Serial cannot be both empty."));
    return;
  }
  if (IsChanged(pUserName) && m_pInfo->strUserName.isEmpty()) {
    ShowFieldMessage(m_pUi->m_pUserNameLEdit, tr("User name cannot be empty."));
    return;
  }
  if (IsChanged(pUserName) && HasUnsafeNameCharacter(m_pInfo->strUserName)) {
    ShowFieldMessage(m_pUi->m_pUserNameLEdit,
                     tr("User name cannot contain control or text-direction characters."));
    return;
  }
  // The mode is written only when the entry is accepted.
  m_pInfo->iAddMode = m_iAddMode;
  RememberCredentials();
  accept();
}

// Reads only the credentials and the new-group flag, without the modify snapshot: the user name is
// trimmed, the password is taken as typed, and a single quote is refused in either.
void CAddTranscoderDialog::OnBatchAddDVR() {
  m_pInfo->strUserName = m_pUi->m_pUserNameLEdit->text().trimmed();
  m_pInfo->strPassword = m_pUi->m_pPasswordLEdit->text();
  m_pInfo->bLoginFlag = m_pUi->m_pCheckBoxNewGroup->isChecked() ? 1 : 0;
  const QChar chQuote('\'');
  if (m_pInfo->strUserName.isEmpty()) {
    ShowFieldMessage(m_pUi->m_pUserNameLEdit, tr("User name cannot be empty."));
    return;
  }
  if (m_pInfo->strUserName.contains(chQuote)) {
    ShowFieldMessage(m_pUi->m_pUserNameLEdit,
                     tr("User name cannot contain the following symbol (')."));
    return;
  }
  if (m_pInfo->strPassword.contains(chQuote)) {
    ShowFieldMessage(m_pUi->m_pPasswordLEdit,
                     tr("Password cannot contain the following symbol (')."));
    return;
  }
  RememberCredentials();
  accept();
}

// Both ends must parse as IPv4 and share their first three parts. For a start of a.b.c.5, an end
// of a.b.c.20 passes, while a.b.c.3 fails because 3 is below 5.
bool CAddTranscoderDialog::CheckAddressRange() {
  const QString strStart = m_pUi->m_pIpLEdit->text().trimmed();
  const QString strEnd = m_pUi->m_pEndIpLEdit->text().trimmed();
  if (!VorlanGUIToolkit::ParseIp4(strStart)) {
    ShowFieldMessage(m_pUi->m_pIpLEdit, tr("IP Address is not correct."));
    return false;
  }
  if (!VorlanGUIToolkit::ParseIp4(strEnd)) {
    ShowFieldMessage(m_pUi->m_pEndIpLEdit, tr("IP Address is not correct."));
    return false;
  }
  const QStringList listStart = strStart.split(QLatin1Char('.'));
  const QStringList listEnd = strEnd.split(QLatin1Char('.'));
  for (int i = 0; i < 3; ++i) {
    // The parts compare as numbers, so a part written with leading zeros matches its plain form.
    if (listStart[i].toInt() != listEnd[i].toInt()) {
      ShowFieldMessage(m_pUi->m_pEndIpLEdit, tr("The IP address can not cross section."));
      return false;
    }
  }
  // The end takes the start's first three parts and is written back before the order check, so
  // even a refused end shows this form.
  const QString strSameSection =
      QStringList(listStart.mid(0, 3)).join(QLatin1Char('.')) + QLatin1Char('.') + listEnd[3];
  m_pInfo->strEndIP = strSameSection;
  m_pUi->m_pEndIpLEdit->setText(strSameSection);
  if (listEnd[3].toInt() < listStart[3].toInt()) {
    ShowFieldMessage(m_pUi->m_pEndIpLEdit, tr("the end ip can not smaller than the start ip."));
    return false;
  }
  return true;
}

// Focuses the field and shows the text as a tooltip at the field's top-left corner, in screen
// coordinates.
void CAddTranscoderDialog::ShowFieldMessage(QWidget* pField, const QString& strText) {
  pField->setFocus();
  VorlanGUIToolkit::CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, pField);
}

// Always true when adding; when modifying, true once the text differs from what the constructor
// filled in, and a field missing from the snapshot compares against an empty string.
bool CAddTranscoderDialog::IsChanged(const QLineEdit* pField) const {
  return !m_bModify || pField->text() != m_hashFilled.value(pField);
}

// Returns the stored value for an untouched field; otherwise the text, trimmed unless bKeepBlanks
// is set.
QString CAddTranscoderDialog::Entered(const QLineEdit* pField, const QString& strRecord,
                                      bool bKeepBlanks) const {
  if (!IsChanged(pField)) {
    return strRecord;
  }
  return bKeepBlanks ? pField->text() : pField->text().trimmed();
}

void CAddTranscoderDialog::RememberCredentials() const {
  CTemporaryDataManager* pTemporary = CUiSingleton<CTemporaryDataManager>::Instance();
  pTemporary->SetValue(kKeyUserName, m_pInfo->strUserName);
  pTemporary->SetValue(kKeyPassword, m_pInfo->strPassword);
}

}  // namespace TranscoderDevicePlugin
