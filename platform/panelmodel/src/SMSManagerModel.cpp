/*
 * Owns stream media servers as unique_ptrs, at most one per ID. Lookups scan the list in insertion
 * order and return non-owning pointers, which stay valid until that server is removed, replaced or
 * the list is cleared.
 */
#include <PanelModel/SMSManagerModel.h>

#include <algorithm>

namespace PanelModel {

CStreamMediaServer::CStreamMediaServer(vorlan::ID idServer, std::string strName,
                                       std::string strAddress, unsigned uPort, int iMode)
    : m_idServer(idServer),
      m_strName(std::move(strName)),
      m_strAddress(std::move(strAddress)),
      m_uPort(uPort),
      m_iMode(iMode) {}

void CISMSManagerModel::AddStreamMediaServer(const CStreamMediaServer& server) {
  // Removing first keeps IDs unique. The copy is appended at the end, so a replaced server also
  // moves to the back.
  RemoveStreamMediaServer(server.GetID());
  m_vecServers.push_back(std::make_unique<CStreamMediaServer>(server));
}

void CISMSManagerModel::RemoveStreamMediaServer(vorlan::ID idServer) {
  m_vecServers.erase(std::remove_if(m_vecServers.begin(), m_vecServers.end(),
                                    [idServer](const std::unique_ptr<CStreamMediaServer>& p) {
                                      return p->GetID() == idServer;
                                    }),
                     m_vecServers.end());
}

void CISMSManagerModel::Clear() { m_vecServers.clear(); }

void CISMSManagerModel::GetAllStreamMediaServer(
    std::vector<const vorlan::IStreamMediaServer*>& vecServers) const {
  for (const auto& pServer : m_vecServers) {
    // Appends without clearing, so entries already in the caller's vector are kept.
    vecServers.push_back(pServer.get());
  }
}

const vorlan::IStreamMediaServer* CISMSManagerModel::GetStreamMediaServer(int iServerID) const {
  // Negative IDs are rejected before the cast to vorlan::ID.
  if (iServerID < 0) {
    return nullptr;
  }
  for (const auto& pServer : m_vecServers) {
    if (pServer->GetID() == static_cast<vorlan::ID>(iServerID)) {
      return pServer.get();
    }
  }
  return nullptr;
}

const vorlan::IStreamMediaServer* CISMSManagerModel::GetStreamMediaServerByIPAndPort(
    const std::string& strAddress, unsigned uPort) const {
  for (const auto& pServer : m_vecServers) {
    // The first server in insertion order matching both address and port wins.
    if (pServer->GetAddress() == strAddress && pServer->GetPort() == uPort) {
      return pServer.get();
    }
  }
  return nullptr;
}

}  // namespace PanelModel
