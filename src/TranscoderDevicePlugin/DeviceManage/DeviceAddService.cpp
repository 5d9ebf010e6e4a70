/*
 * Runs the headless add in three steps. It refuses when the device manager is not loaded, and it
 * reports a login that is already stored. Otherwise it asks the manager to create the device. When
 * the create fails, the last error's module and code are turned into text by the public client
 * controller.
 */
#include "DeviceAddService.h"

#include <Corelib/Error.h>
#include <PanelModel/PublicClientController.h>

#include <QCoreApplication>

#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace TranscoderDevicePlugin {
namespace {

class CAddTexts {
  // The texts are translated under the CDeviceAddService context, not under this helper's own
  // name.
  Q_DECLARE_TR_FUNCTIONS(CDeviceAddService)

 public:
  static std::string NotStarted() { return tr("the plug-in is not started").toStdString(); }
};

}  // namespace

ITranscoderDeviceAdd::Result CDeviceAddService::AddDevice(const std::string& strName,
                                                          const vorlan::DeviceLoginInfo& struLogin,
                                                          std::string& strError) {
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  if (!pManager->IsLoaded()) {
    strError = CAddTexts::NotStarted();
    return kRefused;
  }
  // A stored login returns kAlreadyStored before any create is tried, and strError is left as the
  // caller passed it.
  if (pManager->ExistsLoginParam(struLogin, -1)) {
    return kAlreadyStored;
  }
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (pManager->CreateDevice(srDevice, strName, struLogin)) {
    return kAdded;
  }
  // The reason is read right after the create fails, so that no later call can replace the last
  // error first.
  const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
  strError = PanelModel::CPublicClientController::Instance()
                 ->GetErrorInfoByCode(static_cast<int>(struError.dwModule),
                                      static_cast<int>(struError.dwCode))
                 .toStdString();
  return kRefused;
}

}  // namespace TranscoderDevicePlugin
