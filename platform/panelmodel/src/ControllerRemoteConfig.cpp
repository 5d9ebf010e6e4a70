#include <PanelModel/PublicClientController.h>

#include "RemoteConfigDialog.h"

namespace PanelModel {

bool CPublicClientController::ShowRemoteConfig(vorlan::ID idDevice, int iCategory, QWidget* pWidget,
                                               int iFlag) {
  const vorlan::IAbstractDevice* pDevice = GetIDeviceByID(idDevice, iCategory);
  if (pDevice == nullptr) {
    return false;
  }
  // Not modal, so that the caller (and a test) goes on; it goes away when closed.
  auto* pDialog = new details::CRemoteConfigDialog(*pDevice, pWidget);
  pDialog->setAttribute(Qt::WA_DeleteOnClose);
  pDialog->show();
  return true;
}

}  // namespace PanelModel
