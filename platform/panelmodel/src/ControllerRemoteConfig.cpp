#include <PanelModel/PublicClientController.h>

#include "RemoteConfigDialog.h"

namespace PanelModel {

bool CPublicClientController::ShowRemoteConfig(vorlan::ID idDevice, int iCategory, QWidget* pWidget,
                                               int iFlag) {
  if (GetIDeviceByID(idDevice, iCategory) == nullptr) {
    return false;
  }
  // Not modal, so that the caller (and a test) goes on; it goes away when closed.
  auto* pDialog = new details::CRemoteConfigDialog(idDevice, iCategory, pWidget);
  pDialog->setAttribute(Qt::WA_DeleteOnClose);
  pDialog->show();
  return true;
}

}  // namespace PanelModel
