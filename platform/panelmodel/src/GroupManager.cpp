/*
 * Owns the groups it makes and keeps pointers, not owned, to cameras added from outside, answering
 * lookups by ID or index with linear searches. Every group or camera pointer handed out passes
 * through HandOutGroup or HandOutCamera, which only count it. ReleaseGroup and ReleaseCamera count
 * non-null hand-backs, so comparing the counters shows hand-outs without a matching release. No
 * release frees anything.
 */
#include "PanelModel/GroupManager.h"

#include <algorithm>

namespace PanelModel {

CGroupManager::CGroupManager() = default;

CGroupManager::~CGroupManager() = default;

CGroup* CGroupManager::AddGroup(vorlan::ID idGroup, const QString& strName, vorlan::ID idArea) {
  // Group IDs are not checked for duplicates; a lookup by ID finds the first. The returned pointer
  // stays valid when the vector grows, since only the owning pointers move.
  m_vecGroups.push_back(std::make_unique<CGroup>(idGroup, strName, idArea));
  return m_vecGroups.back().get();
}

void CGroupManager::AddCamera(vorlan::ICamera* pCamera) {
  // Null is ignored, but the same camera may be added more than once.
  if (pCamera != nullptr) {
    m_vecCameras.push_back(pCamera);
  }
}

void CGroupManager::RemoveCamera(vorlan::ID idCamera) {
  // Every camera with the ID is dropped; the camera objects themselves are not deleted here.
  m_vecCameras.erase(std::remove_if(m_vecCameras.begin(), m_vecCameras.end(),
                                    [idCamera](const vorlan::ICamera* pCamera) {
                                      return pCamera->GetID() == idCamera;
                                    }),
                     m_vecCameras.end());
}

int CGroupManager::GetGroupCount() const { return static_cast<int>(m_vecGroups.size()); }

vorlan::IGroup* CGroupManager::GetGroupByID(vorlan::ID idGroup) {
  for (const std::unique_ptr<CGroup>& pGroup : m_vecGroups) {
    if (pGroup->GetID() == idGroup) {
      return HandOutGroup(pGroup.get());
    }
  }
  return nullptr;
}

vorlan::IGroup* CGroupManager::GetGroupByIndex(int iIndex) {
  // A negative or too large index gives null and counts no hand-out.
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_vecGroups.size()) {
    return nullptr;
  }
  return HandOutGroup(m_vecGroups[static_cast<size_t>(iIndex)].get());
}

bool CGroupManager::IsGroupExist(vorlan::ID idGroup) const {
  return std::any_of(
      m_vecGroups.begin(), m_vecGroups.end(),
      [idGroup](const std::unique_ptr<CGroup>& pGroup) { return pGroup->GetID() == idGroup; });
}

void CGroupManager::GetAllGroups(std::vector<vorlan::IGroup*>& vecGroups) {
  vecGroups.clear();
  // Each group listed counts as one hand-out, so a caller listing three groups owes three
  // releases.
  for (const std::unique_ptr<CGroup>& pGroup : m_vecGroups) {
    vecGroups.push_back(HandOutGroup(pGroup.get()));
  }
}

// Counts only; the group stays owned by the manager.
void CGroupManager::ReleaseGroup(vorlan::IGroup* pGroup) {
  if (pGroup != nullptr) {
    ++m_nGroupHandBacks;
  }
}

int CGroupManager::GetCameraCount() const { return static_cast<int>(m_vecCameras.size()); }

void CGroupManager::GetAllCameraIDs(std::vector<vorlan::ID>& vecCameraIDs) {
  vecCameraIDs.clear();
  for (const vorlan::ICamera* pCamera : m_vecCameras) {
    vecCameraIDs.push_back(pCamera->GetID());
  }
}

bool CGroupManager::IsCameraExist(vorlan::ID idCamera) const {
  return std::any_of(
      m_vecCameras.begin(), m_vecCameras.end(),
      [idCamera](const vorlan::ICamera* pCamera) { return pCamera->GetID() == idCamera; });
}

vorlan::ICamera* CGroupManager::GetCameraByID(vorlan::ID idCamera) {
  for (vorlan::ICamera* pCamera : m_vecCameras) {
    if (pCamera->GetID() == idCamera) {
      return HandOutCamera(pCamera);
    }
  }
  return nullptr;
}

vorlan::ICamera* CGroupManager::GetCameraByIndex(int iIndex) {
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_vecCameras.size()) {
    return nullptr;
  }
  return HandOutCamera(m_vecCameras[static_cast<size_t>(iIndex)]);
}

void CGroupManager::ReleaseCamera(vorlan::ICamera* pCamera) {
  if (pCamera != nullptr) {
    ++m_nCameraHandBacks;
  }
}

vorlan::IGroup* CGroupManager::HandOutGroup(vorlan::IGroup* pGroup) {
  ++m_nGroupHandOuts;
  return pGroup;
}

vorlan::ICamera* CGroupManager::HandOutCamera(vorlan::ICamera* pCamera) {
  ++m_nCameraHandOuts;
  return pCamera;
}

}  // namespace PanelModel
