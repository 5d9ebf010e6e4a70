/*
 * Shows one device's name, address, serial number and online state, and lets the user read its
 * work mode and switch it. Refresh and Save both go through CurrentUserID to check that the device
 * can be reached. StartExchange then runs the read or write on the CWaitWatcher with a fresh
 * shared result, and the watcher's SignalFinished brings control back to OnExchangeFinished on the
 * GUI thread. m_iDeviceWorkMode holds the device's last answer (-1 when unknown). Together with
 * the watcher's running state and the combo's choice, it drives UpdateButtons. The constructor
 * starts the first read itself.
 */
#include "RemoteConfigDialog.h"

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/WaitWatcher.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace PanelModel {
namespace details {

namespace {

constexpr const char* kWaitAnimation = ":/Vorlan/Dialog/Images/Public/Control/Dialog/Loading.gif";
// Passed as the module argument to GetErrorInfoByCode when a failed exchange's code is turned into
// text.
constexpr int kModuleDeviceSdk = 1;
// The number of fixed items the constructor adds. ShowWorkMode trims every item beyond it, so this
// must follow any change to that list.
constexpr int kKnownWorkModes = 3;

// Looked up on each call rather than kept in a member.
CPublicClientController* Controller() { return CPublicClientController::Instance(); }

}  // namespace

// The info rows are added only when the device is found; otherwise no title is set and only the
// work-mode rows appear.
CRemoteConfigDialog::CRemoteConfigDialog(vorlan::ID idDevice, int iCategory, QWidget* pParent)
    : CBaseDialog(pParent),
      m_idDevice(idDevice),
      m_iCategory(iCategory),
      m_pWatcher(new VorlanGUIToolkit::CWaitWatcher()) {
  auto* pLayout = new QFormLayout(GetSetUpUiWidget());
  if (const vorlan::IAbstractDevice* pDevice = Controller()->GetIDeviceByID(idDevice, iCategory)) {
    const QString strName = QString::fromLocal8Bit(pDevice->GetName().c_str());
    SetTitle(tr("Remote Config - %1").arg(strName));
    const vorlan::DeviceLoginInfo struLogin = pDevice->GetLoginParam();
    pLayout->addRow(tr("Device Name:"), new QLabel(strName));
    pLayout->addRow(tr("Address:"),
                    new QLabel(QStringLiteral("%1:%2")
                                   .arg(QString::fromLocal8Bit(struLogin.LoginAddress.c_str()))
                                   .arg(struLogin.LoginPort)));
    pLayout->addRow(tr("Serial No.:"),
                    new QLabel(QString::fromLocal8Bit(pDevice->GetSerialNo().c_str())));
    pLayout->addRow(tr("State:"), new QLabel(pDevice->IsOnline() ? tr("Online") : tr("Offline")));
  }

  m_pComboBoxWorkMode = new QComboBox;
  m_pComboBoxWorkMode->setObjectName(QStringLiteral("m_pComboBoxWorkMode"));
  m_pComboBoxWorkMode->addItem(tr("Decoding"), kWorkModeDecoding);
  m_pComboBoxWorkMode->addItem(tr("Encoding"), kWorkModeEncoding);
  m_pComboBoxWorkMode->addItem(tr("Transcoding"), kWorkModeTranscoding);
  // Nothing is selected until the device answers, so currentData is invalid and UpdateButtons
  // keeps Save disabled.
  m_pComboBoxWorkMode->setCurrentIndex(-1);
  // The list drops down under its box: a style that lays it over the chosen item has none to
  // lay it over before the device has said its mode, and puts it wherever it likes.
  m_pComboBoxWorkMode->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  m_pComboBoxWorkMode->setAccessibleName(tr("Work mode"));
  m_pComboBoxWorkMode->setToolTip(
      tr("What the device does with its streams: decode, encode or transcode them."));
  m_pBtnRefreshWorkMode = new QPushButton(tr("Refresh"));
  m_pBtnRefreshWorkMode->setObjectName(QStringLiteral("m_pBtnRefreshWorkMode"));
  m_pBtnRefreshWorkMode->setToolTip(tr("Read the work mode from the device again."));
  m_pBtnSaveWorkMode = new QPushButton(tr("Save"));
  m_pBtnSaveWorkMode->setObjectName(QStringLiteral("m_pBtnSaveWorkMode"));
  m_pBtnSaveWorkMode->setToolTip(tr("Switch the device to the chosen work mode."));
  auto* pWorkModeRow = new QHBoxLayout;
  pWorkModeRow->addWidget(m_pComboBoxWorkMode, 1);
  pWorkModeRow->addWidget(m_pBtnRefreshWorkMode);
  pWorkModeRow->addWidget(m_pBtnSaveWorkMode);
  pLayout->addRow(tr("Work Mode:"), pWorkModeRow);
  m_pLabelWorkModeState = new QLabel;
  m_pLabelWorkModeState->setObjectName(QStringLiteral("m_pLabelWorkModeState"));
  m_pLabelWorkModeState->setWordWrap(true);
  m_pLabelWorkModeState->setAccessibleName(tr("Work mode state"));
  pLayout->addRow(m_pLabelWorkModeState);

  connect(m_pBtnRefreshWorkMode, &QPushButton::clicked, this,
          &CRemoteConfigDialog::OnBtnRefreshClicked);
  connect(m_pBtnSaveWorkMode, &QPushButton::clicked, this, &CRemoteConfigDialog::OnBtnSaveClicked);
  // Fires for ShowWorkMode's programmatic selections too, so Save's state follows every change of
  // the shown item.
  connect(m_pComboBoxWorkMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CRemoteConfigDialog::OnWorkModeChanged);
  connect(m_pWatcher, &VorlanGUIToolkit::CWaitWatcher::SignalFinished, this,
          &CRemoteConfigDialog::OnExchangeFinished);
  // An offline device shows its reason here, and the combo stays disabled because the mode stays
  // -1.
  OnBtnRefreshClicked();
}

CRemoteConfigDialog::~CRemoteConfigDialog() {
  // Disconnecting first keeps OnExchangeFinished from reaching a destroyed dialog; the watcher
  // then deletes itself once the job signals.
  if (m_pWatcher->IsRunning()) {
    // The job holds only its own copies and the shared result: it may finish after us.
    disconnect(m_pWatcher, nullptr, this, nullptr);
    connect(m_pWatcher, &VorlanGUIToolkit::CWaitWatcher::SignalFinished, m_pWatcher,
            &QObject::deleteLater);
  } else {
    delete m_pWatcher;
  }
}

int32_t CRemoteConfigDialog::CurrentUserID() {
  // Looked up again each time, since the device may be gone after the dialog opened.
  const vorlan::IAbstractDevice* pDevice = Controller()->GetIDeviceByID(m_idDevice, m_iCategory);
  if (pDevice == nullptr) {
    ShowState(tr("The device no longer exists."), true);
    return -1;
  }
  const int32_t lUserID = pDevice->GetUserID();
  // A negative login handle counts as offline even if IsOnline says otherwise.
  if (!pDevice->IsOnline() || lUserID < 0) {
    ShowState(tr("The device is not online: its work mode cannot be read or changed."), true);
    return -1;
  }
  return lUserID;
}

void CRemoteConfigDialog::OnBtnRefreshClicked() {
  const int32_t lUserID = CurrentUserID();
  if (lUserID < 0) {
    // Forgetting the mode before ShowWorkMode makes UpdateButtons disable the combo and Save.
    m_iDeviceWorkMode = -1;
    ShowWorkMode(-1);
    return;
  }
  // Only the handle is captured, by value, so the worker reads no dialog members; a refused start
  // leaves the state text as it was.
  if (StartExchange([lUserID] { return ReadDeviceWorkMode(lUserID); }, false)) {
    ShowState(tr("Reading the work mode..."), false);
  }
}

void CRemoteConfigDialog::OnBtnSaveClicked() {
  const QVariant varMode = m_pComboBoxWorkMode->currentData();
  // These are the same conditions under which UpdateButtons disables Save, so a stale click does
  // nothing.
  if (!varMode.isValid() || varMode.toInt() == m_iDeviceWorkMode) {
    return;
  }
  const int iWorkMode = varMode.toInt();
  const int32_t lUserID = CurrentUserID();
  if (lUserID < 0) {
    return;
  }
  if (StartExchange([lUserID, iWorkMode] { return WriteDeviceWorkMode(lUserID, iWorkMode); },
                    true)) {
    ShowState(tr("Switching the work mode..."), false);
  }
}

// Each job gets its own result object shared with the lambda, so the job's write lands in memory
// that outlives the dialog. m_bWriting tells OnExchangeFinished which messages and fallback apply.
// Once Start is called, UpdateButtons reflects the running job.
bool CRemoteConfigDialog::StartExchange(std::function<WorkModeResult()> fnExchange, bool bWrite) {
  if (m_pWatcher->IsRunning()) {
    return false;
  }
  auto spResult = std::make_shared<WorkModeResult>();
  m_spResult = spResult;
  m_bWriting = bWrite;
  m_pWatcher->Start([spResult, fnExchange = std::move(fnExchange)] { *spResult = fnExchange(); },
                    this, QString::fromLatin1(kWaitAnimation), tr("Processing..."));
  UpdateButtons();
  return true;
}

void CRemoteConfigDialog::OnExchangeFinished() {
  // Every branch below goes through ShowWorkMode, whose UpdateButtons call re-evaluates the
  // controls for the next exchange.
  const WorkModeResult struResult = *m_spResult;
  if (struResult.bOk) {
    m_iDeviceWorkMode = struResult.iWorkMode;
    ShowWorkMode(m_iDeviceWorkMode);
    // After ShowWorkMode the combo shows the device's answer, so the message names the mode the
    // device reported, e.g. "Encoding" gives "encoding". A successful read clears the state text.
    ShowState(m_bWriting ? tr("The device now works in %1 mode.")
                               .arg(m_pComboBoxWorkMode->currentText().toLower())
                         : QString(),
              false);
    return;
  }
  const QString strReason =
      Controller()->GetErrorInfoByCode(kModuleDeviceSdk, static_cast<int>(struResult.dwError));
  if (m_bWriting) {
    // The device keeps its mode: show that one again, not the refused choice.
    ShowWorkMode(m_iDeviceWorkMode);
    ShowState(tr("Switching the work mode failed: %1").arg(strReason), true);
  } else {
    // A failed read leaves the mode unknown, which disables the combo and Save until a refresh
    // succeeds.
    m_iDeviceWorkMode = -1;
    ShowWorkMode(-1);
    ShowState(tr("Reading the work mode failed: %1").arg(strReason), true);
  }
}

void CRemoteConfigDialog::OnWorkModeChanged() { UpdateButtons(); }

// Any extra item from an earlier answer is dropped first, so at most one "Unknown" item exists.
// For example, an answer of 7 that no fixed item carries adds "Unknown (7)" as the fourth item and
// selects index 3. A later answer of -1 clears the selection.
void CRemoteConfigDialog::ShowWorkMode(int iWorkMode) {
  while (m_pComboBoxWorkMode->count() > kKnownWorkModes) {
    m_pComboBoxWorkMode->removeItem(m_pComboBoxWorkMode->count() - 1);
  }
  int iIndex = iWorkMode < 0 ? -1 : m_pComboBoxWorkMode->findData(iWorkMode);
  if (iWorkMode >= 0 && iIndex < 0) {
    // A mode this dialog has no name for is still the device's answer.
    m_pComboBoxWorkMode->addItem(tr("Unknown (%1)").arg(iWorkMode), iWorkMode);
    iIndex = m_pComboBoxWorkMode->count() - 1;
  }
  m_pComboBoxWorkMode->setCurrentIndex(iIndex);
  UpdateButtons();
}

void CRemoteConfigDialog::ShowState(const QString& strText, bool bError) {
  m_pLabelWorkModeState->setText(strText);
  // An empty style sheet drops the error colour again for plain messages.
  m_pLabelWorkModeState->setStyleSheet(bError ? QStringLiteral("color: #d9534f;") : QString());
}

// Refresh needs only an idle watcher. The combo also needs a known mode. Save further needs a
// chosen mode that differs from the device's: with the device in Encoding and Encoding chosen,
// Save stays off.
void CRemoteConfigDialog::UpdateButtons() {
  const bool bIdle = !m_pWatcher->IsRunning();
  const bool bKnown = m_iDeviceWorkMode >= 0;
  const QVariant varMode = m_pComboBoxWorkMode->currentData();
  m_pComboBoxWorkMode->setEnabled(bIdle && bKnown);
  m_pBtnRefreshWorkMode->setEnabled(bIdle);
  m_pBtnSaveWorkMode->setEnabled(bIdle && bKnown && varMode.isValid() &&
                                 varMode.toInt() != m_iDeviceWorkMode);
}

}  // namespace details
}  // namespace PanelModel
