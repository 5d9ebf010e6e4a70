#pragma once
// The whole simulator: devices, IP server and control listener on one I/O thread.

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ControlCommands.h"
#include "ControlServer.h"
#include "DeviceModel.h"
#include "DeviceServer.h"
#include "DiscoveryResponder.h"
#include "IPServer.h"
#include "SimSettings.h"
#include "StateSaver.h"

namespace transim {

class CSimulator {
 public:
  explicit CSimulator(SSimSettings settings);

  // Loads the state file and opens every listener.
  bool Start(std::string& strError);
  // One line per listener, then "ready".
  void PrintPorts(std::FILE* pOut) const;
  // Serves until SIGINT, SIGTERM or the control command quit; saves the state file.
  int Run();

 private:
  void Quit();

  SSimSettings m_settings;
  boost::asio::io_context m_io;
  boost::asio::signal_set m_signals;
  std::vector<std::unique_ptr<CDeviceModel>> m_vecModels;
  std::vector<std::unique_ptr<CDeviceServer>> m_vecServers;
  std::unique_ptr<CIPServer> m_pIPServer;
  std::unique_ptr<CDiscoveryResponder> m_pDiscovery;  // only with a discovery port
  std::unique_ptr<CControlCommands> m_pCommands;
  std::unique_ptr<CControlServer> m_pControl;
  std::unique_ptr<CStateSaver> m_pStateSaver;  // only with a state file
};

}  // namespace transim
