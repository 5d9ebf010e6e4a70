#include "TranscoderStreamCopyTo.h"

#include <VorlanGUIToolkit/TextCodec.h>

#include "CheckedTranscoderStreamIDInfoMgrModel.h"
#include "UiResources.h"
#include "logical/TranscoderDeviceManager.h"
#include "ui_DlgTranscoderStreamCopyTo.h"

namespace TranscoderDevicePlugin {

CTranscoderStreamCopyTo::CTranscoderStreamCopyTo(const CTranscoderDevice::StreamIDRef& srSource,
                                                 QWidget* pParent)
    : VorlanGUIToolkit::CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::DlgTranscoderStreamCopyTo>()),
      m_srSource(srSource) {
  SetCloseBtnVisible(true);
  m_pUi->setupUi(GetSetUpUiWidget());
  setFixedSize(600, 400);
  SetTitle(tr("Copy to..."));
  ReConnect(this, &CTranscoderStreamCopyTo::OnOKBtnClicked);
  // The watcher goes with the dialog: an answer after the close reaches nobody.
  connect(&m_waitWatcher, &VorlanGUIToolkit::CWaitWatcher::SignalFinished, this,
          &CTranscoderStreamCopyTo::OnInitFinished);
}

CTranscoderStreamCopyTo::~CTranscoderStreamCopyTo() = default;

void CTranscoderStreamCopyTo::showEvent(QShowEvent* pEvent) {
  VorlanGUIToolkit::CBaseDialogWithBottom::showEvent(pEvent);
  if (m_bInitStarted) {
    return;
  }
  m_bInitStarted = true;
  m_vecChosenIDs.clear();
  m_pUi->label->setText(
      tr("Copy %1 Stream Parameter To Other Parameter")
          .arg(VorlanGUIToolkit::ConvertToUnicode(m_srSource->GetStreamIDName())));
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice,
                                             static_cast<vorlan::ID>(m_srSource->GetDeviceID()))) {
    return;
  }
  m_pModel = new CCheckedTranscoderStreamIDInfoMgrModel(srDevice, this);
  m_spRefresh = std::make_shared<RefreshExchange>(m_pModel->PrepareRefresh(m_srSource->GetID()));
  const int32_t lUserID = srDevice->GetUserID();
  m_waitWatcher.Start([lUserID, spRefresh = m_spRefresh] { ExchangeRefresh(lUserID, *spRefresh); },
                      this, QString::fromLatin1(kWaitAnimation), tr("Processing..."));
}

void CTranscoderStreamCopyTo::OnInitFinished() {
  // The list comes from the entities; rows the device did not answer for say so themselves.
  m_pModel->ApplyRefresh(*m_spRefresh);
  m_spRefresh.reset();
  m_pUi->m_pTreeView->setModel(m_pModel);
}

void CTranscoderStreamCopyTo::OnOKBtnClicked() {
  m_vecChosenIDs.clear();
  if (m_pModel != nullptr) {
    m_vecChosenIDs = m_pModel->CheckedEntityIDs();
  }
  accept();
}

}  // namespace TranscoderDevicePlugin
