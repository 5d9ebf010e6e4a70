#pragma once
// The host's controller: lookups of host cameras and stream media servers, and the
// transport company types of camera devices. One instance per process (Instance()).
// Registration happens on the host's GUI thread before plug-ins read; lookups may then run
// on any thread.

#include <PanelModel/PanelModelExport.h>
#include <PanelModel/SMSManagerModel.h>
#include <vorlan/ICamera.h>

#include <map>
#include <mutex>

namespace PanelModel {

class PANELMODEL_EXPORT CPublicClientController {
 public:
  static CPublicClientController* Instance();

  // Host cameras; the host keeps ownership. Registering an ID again replaces the camera.
  void RegisterCamera(vorlan::ICamera* pCamera);
  void UnregisterCamera(vorlan::ID idCamera);
  vorlan::ICamera* GetICameraByID(vorlan::ID idCamera) const;

  CISMSManagerModel* GetStreamMediaServerMgrModel() { return &m_streamMediaServers; }

  // The company type byte that a transcoder's stream source carries for a camera device
  // of |iCompanyType|: the host's own devices are 0, partner protocols keep their number
  // and unknown types fall back to 0.
  unsigned ChangeToTransportCompanyType(int iCompanyType) const;

 private:
  CPublicClientController() = default;

  mutable std::mutex m_mutex;
  std::map<vorlan::ID, vorlan::ICamera*> m_mapCameras;
  CISMSManagerModel m_streamMediaServers;
};

}  // namespace PanelModel
