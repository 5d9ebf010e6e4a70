#pragma once
// The commands of the control connection: faults, identity changes, alarm pushes, counters.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace transim {

class CDeviceServer;
class CIPServer;
class CDiscoveryResponder;
class CStateSaver;

class CControlCommands {
 public:
  // pDiscovery and pStateSaver may be null (no discovery responder, no state file).
  CControlCommands(std::vector<CDeviceServer*> vecDevices, CIPServer& ipServer,
                   CDiscoveryResponder* pDiscovery, const CStateSaver* pStateSaver,
                   std::function<void()> fnQuit);

  // One command line in, one answer line out ("ok ..." or "error ...", no newline).
  std::string Execute(const std::string& strLine);

 private:
  std::string Stats() const;
  std::string ResetStats();
  std::string ListStreamIds(CDeviceServer& device) const;
  std::string DeviceCommand(const std::string& strCommand, CDeviceServer& device,
                            const std::vector<std::string>& vecArgs);

  std::vector<CDeviceServer*> m_vecDevices;
  CIPServer& m_ipServer;
  CDiscoveryResponder* m_pDiscovery;
  const CStateSaver* m_pStateSaver;
  std::function<void()> m_fnQuit;
};

}  // namespace transim
