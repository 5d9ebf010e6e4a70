/*
 * Builds and runs the whole simulator on one io_context. Start parses each device's capability and
 * creates one model and one server per device. It loads the state file into the models before any
 * listener opens, then opens the device, IP server, optional discovery and control listeners in
 * that order. The servers, IP server, discovery responder and control commands get raw pointers to
 * objects owned here, so those members must outlive every handler on m_io. Run blocks until Quit,
 * from a signal or the quit command, stops the context, then writes what is still unsaved.
 */
#include "Simulator.h"

#include <csignal>
#include <iostream>

#include "StateFile.h"
#include "StateSaver.h"

namespace transim {

CSimulator::CSimulator(SSimSettings settings)
    : m_settings(std::move(settings)), m_signals(m_io, SIGINT, SIGTERM) {}

bool CSimulator::Start(std::string& strError) {
  // This is the throwing overload, so a bind text that is not a numeric address leaves Start by
  // exception rather than by a false return.
  const boost::asio::ip::address bindAddress = boost::asio::ip::make_address(m_settings.strBind);
  // These are non-owning views handed to the state file, the saver, the IP server and discovery;
  // ownership stays in m_vecModels and m_vecServers.
  std::vector<CDeviceModel*> vecModels;
  std::vector<CDeviceServer*> vecServers;
  for (size_t i = 0; i < m_settings.vecDevices.size(); ++i) {
    const SDeviceSettings& device = m_settings.vecDevices[i];
    SCapability capability;
    // An empty capability text selects the built-in one. A parse failure leaves the message from
    // ParseCapability in strError.
    if (!ParseCapability(
            device.strCapabilityJson.empty() ? DefaultCapabilityJson() : device.strCapabilityJson,
            capability, strError)) {
      return false;
    }
    // The device number is the index i, so the model, its server and its settings share one index
    // across the three vectors, as PrintPorts assumes.
    m_vecModels.push_back(
        std::make_unique<CDeviceModel>(static_cast<int>(i), device, std::move(capability)));
    vecModels.push_back(m_vecModels.back().get());
    m_vecServers.push_back(std::make_unique<CDeviceServer>(m_io, *m_vecModels.back(), bindAddress));
    vecServers.push_back(m_vecServers.back().get());
  }
  // The saved state replaces the configured streams before any listener opens, so no client ever
  // sees the configured streams first.
  if (!m_settings.strStateFile.empty()) {
    if (!LoadStateFile(m_settings.strStateFile, vecModels, strError)) {
      return false;
    }
    m_pStateSaver = std::make_unique<CStateSaver>(m_io, m_settings.strStateFile, vecModels);
    for (CDeviceModel* pModel : vecModels) {
      // Every device reports its changes to the one saver, which writes later. Without a state
      // file no listener is set.
      pModel->SetStreamsChangedListener([this] { m_pStateSaver->OnChanged(); });
    }
  }
  for (size_t i = 0; i < m_vecServers.size(); ++i) {
    // A port of 0 in the settings lets the system choose; PrintPorts reports the port actually
    // bound.
    if (!m_vecServers[i]->StartListening(m_settings.vecDevices[i].wPort, strError)) {
      return false;
    }
  }
  m_pIPServer = std::make_unique<CIPServer>(m_io, bindAddress, vecServers);
  if (!m_pIPServer->StartListening(m_settings.wIpServerPort, strError)) {
    return false;
  }
  if (m_settings.optDiscoveryPort) {
    m_pDiscovery =
        std::make_unique<CDiscoveryResponder>(m_io, vecServers, m_settings.vecAnnounceTargets);
    if (!m_pDiscovery->Start(*m_settings.optDiscoveryPort, strError)) {
      return false;
    }
  }
  // m_pDiscovery and m_pStateSaver may be null here. The quit command ends in Quit, the same as a
  // signal.
  m_pCommands = std::make_unique<CControlCommands>(vecServers, *m_pIPServer, m_pDiscovery.get(),
                                                   m_pStateSaver.get(), [this] { Quit(); });
  m_pControl = std::make_unique<CControlServer>(
      m_io, bindAddress,
      [this](const std::string& strLine) { return m_pCommands->Execute(strLine); });
  if (!m_pControl->StartListening(m_settings.wControlPort, strError)) {
    return false;
  }
  // Only one wait is made. An error, such as the abort caused by the cancel in Quit, does nothing.
  m_signals.async_wait([this](const boost::system::error_code& error, int) {
    if (!error) {
      Quit();
    }
  });
  if (m_pDiscovery) {
    // Announcements go out only after every listener is open, so a client reacting to one can
    // connect at once.
    m_pDiscovery->AnnounceAll();
  }
  return true;
}

// Dereferences m_pIPServer and m_pControl, so it needs a successful Start. The output is flushed
// so that a process reading the pipe sees "ready" at once.
void CSimulator::PrintPorts(std::FILE* pOut) const {
  for (size_t i = 0; i < m_vecServers.size(); ++i) {
    const SDeviceSettings& device = m_settings.vecDevices[i];
    std::fprintf(pOut, "device %zu port %u serial %s name %s\n", i,
                 static_cast<unsigned>(m_vecServers[i]->Port()), device.strSerial.c_str(),
                 device.strName.c_str());
  }
  std::fprintf(pOut, "ipserver port %u\n", static_cast<unsigned>(m_pIPServer->Port()));
  std::fprintf(pOut, "control port %u\n", static_cast<unsigned>(m_pControl->Port()));
  if (m_pDiscovery) {
    std::fprintf(pOut, "discovery port %u\n", static_cast<unsigned>(m_pDiscovery->Port()));
  }
  std::fprintf(pOut, "ready\n");
  std::fflush(pOut);
}

int CSimulator::Run() {
  m_io.run();
  // This runs after run has returned, so the final save sees the last change and no handler runs
  // beside it.
  if (m_pStateSaver) {
    m_pStateSaver->SaveNow();  // what waited for a quiet moment, and the file at every end
  }
  return 0;
}

void CSimulator::Quit() {
  // Let the answer to "quit" go out first; stopping closes every connection.
  boost::asio::post(m_io, [this] {
    if (m_pDiscovery) {
      // Goodbyes are sent while the discovery socket is still open.
      m_pDiscovery->GoodbyeAll();
      m_pDiscovery->Stop();
    }
    for (auto& pServer : m_vecServers) {
      pServer->StopListening();
    }
    m_pIPServer->StopListening();
    m_pControl->StopListening();
    boost::system::error_code ignored;
    // Cancelling the signal wait and stopping the context make run return even if handlers are
    // still queued.
    m_signals.cancel(ignored);
    m_io.stop();
  });
}

}  // namespace transim
