#pragma once
// The host's stream media servers. Filled by the host client from its data (tests fill it
// directly); read by the plug-in. Not thread-safe for writes: fill it before plug-ins read.

#include <PanelModel/PanelModelExport.h>
#include <vorlan/IStreamMediaServer.h>

#include <memory>
#include <string>
#include <vector>

namespace PanelModel {

// One stream media server as the host keeps it.
class PANELMODEL_EXPORT CStreamMediaServer : public vorlan::IStreamMediaServer {
 public:
  CStreamMediaServer(vorlan::ID idServer, std::string strName, std::string strAddress,
                     unsigned uPort, int iMode);
  virtual ~CStreamMediaServer() = default;

  vorlan::ID GetID() const override { return m_idServer; }
  std::string GetName() const override { return m_strName; }
  std::string GetAddress() const override { return m_strAddress; }
  unsigned GetPort() const override { return m_uPort; }
  int GetMode() const override { return m_iMode; }

 private:
  vorlan::ID m_idServer;
  std::string m_strName;
  std::string m_strAddress;
  unsigned m_uPort;
  int m_iMode;
};

class PANELMODEL_EXPORT CISMSManagerModel {
 public:
  // Adds or replaces the server with the same ID.
  void AddStreamMediaServer(const CStreamMediaServer& server);
  void RemoveStreamMediaServer(vorlan::ID idServer);
  void Clear();

  void GetAllStreamMediaServer(std::vector<const vorlan::IStreamMediaServer*>& vecServers) const;
  // Null when the host does not know the server (also for a negative ID).
  const vorlan::IStreamMediaServer* GetStreamMediaServer(int iServerID) const;
  const vorlan::IStreamMediaServer* GetStreamMediaServerByIPAndPort(const std::string& strAddress,
                                                                    unsigned uPort) const;

 private:
  std::vector<std::unique_ptr<CStreamMediaServer>> m_vecServers;
};

}  // namespace PanelModel
