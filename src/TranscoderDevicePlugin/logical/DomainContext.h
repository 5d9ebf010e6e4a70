#pragma once
// What the device domain reaches outside itself: the host's group manager and slot-5
// interface, the host's cameras and stream media servers, and the network data hub. The
// domain reaches the host by this road only; the plug-in frame answers it (CPluginContext).
// Thread rules: the pointers are set on the GUI thread before the loops start and only read
// after; the lookups may run on any thread.

#include <vorlan/HostInterfaces.h>
#include <vorlan/Types.h>

namespace vorlan {
class ICamera;
class IStreamMediaServer;
}  // namespace vorlan

namespace TranscoderDevicePlugin {

class INetworkDataHub;

class IDomainContext {
 public:
  virtual vorlan::IGroupManager* GetGroupManager() const = 0;
  virtual vorlan::IHostInterface5* GetHostInterface5() const = 0;
  virtual INetworkDataHub* GetNetworkDataHub() const = 0;
  // The host's camera |idCamera|, or null; the host keeps it.
  virtual const vorlan::ICamera* FindCamera(vorlan::ID idCamera) const = 0;
  // The host's stream media server |iServerID|, or null; the host keeps it.
  virtual const vorlan::IStreamMediaServer* FindStreamMediaServer(int iServerID) const = 0;
  // The company type byte a stream source carries for a camera device of |iCompanyType|.
  virtual unsigned GetTransportCompanyType(int iCompanyType) const = 0;

 protected:
  ~IDomainContext() = default;
};

// The one context of the process; the plug-in frame defines it.
IDomainContext* GetDomainContext();

}  // namespace TranscoderDevicePlugin
