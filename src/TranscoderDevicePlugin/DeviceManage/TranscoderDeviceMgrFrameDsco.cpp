// LAN discovery on the management page: a discovery session runs while the page is shown
// and feeds the online model; hiding the page stops it and empties the list.

#include <PanelModel/ClientConfigManager.h>

#include "DscoSession.h"
#include "OnlineDeviceModel.h"
#include "TranscoderDeviceMgrFrame.h"

namespace TranscoderDevicePlugin {

void CTranscoderDeviceMgrFrame::showEvent(QShowEvent* pEvent) {
  QFrame::showEvent(pEvent);
  if (m_pDscoSession) {
    return;
  }
  auto pSession = std::make_unique<CDscoSession>(m_pOnlineModel);
  if (!pSession->IsStarted()) {
    return;
  }
  m_pDscoSession = std::move(pSession);
  ApplyOnlineAreaVisibility(
      VorlanGUIToolkit::CUiSingleton<PanelModel::CClientConfigManager>::Instance()
          ->IsShowDscoList());
}

void CTranscoderDeviceMgrFrame::hideEvent(QHideEvent* pEvent) {
  StopDiscovery();
  QFrame::hideEvent(pEvent);
}

void CTranscoderDeviceMgrFrame::StopDiscovery() {
  m_pDscoSession.reset();  // no report arrives after this, and the list is empty
}

void CTranscoderDeviceMgrFrame::OnManualUpdate() {
  if (m_pDscoSession) {
    m_pDscoSession->Refresh();
  } else {
    m_pOnlineModel->Clear();
  }
}

void CTranscoderDeviceMgrFrame::OnSetDSCOLog() { CDscoSession::LogReportsToFile(); }

}  // namespace TranscoderDevicePlugin
