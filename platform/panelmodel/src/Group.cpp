/*
 * A group holds its camera IDs in insertion order and a list of observers that are told of each
 * camera deletion.
 */
#include "PanelModel/Group.h"

#include <algorithm>

namespace PanelModel {

CGroup::CGroup(vorlan::ID idGroup, const QString& strName, vorlan::ID idArea, bool bEncodeGroup)
    : m_idGroup(idGroup), m_strName(strName), m_idArea(idArea), m_bEncodeGroup(bEncodeGroup) {}

CGroup::~CGroup() = default;

vorlan::ID CGroup::GetCameraIDAt(int iIndex) const {
  // Any index out of range, negative ones included, answers 0 instead of failing.
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_vecCameraIDs.size()) {
    return 0;
  }
  return m_vecCameraIDs[static_cast<size_t>(iIndex)];
}

bool CGroup::AddObserver(vorlan::IGroupObserver* pObserver) {
  if (pObserver == nullptr) {
    return false;
  }
  // Duplicates are not checked, so an observer added twice is called twice and must be removed
  // twice, since RemoveObserver erases only the first match.
  m_lstObservers.push_back(pObserver);
  return true;
}

bool CGroup::RemoveObserver(vorlan::IGroupObserver* pObserver) {
  auto it = std::find(m_lstObservers.begin(), m_lstObservers.end(), pObserver);
  if (it == m_lstObservers.end()) {
    return false;
  }
  m_lstObservers.erase(it);
  return true;
}

void CGroup::AddCamera(vorlan::ID idCamera) { m_vecCameraIDs.push_back(idCamera); }

void CGroup::DeleteCamera(vorlan::ID idCamera) {
  // Every copy of the ID is removed. Observers are told even when the group never held the camera.
  m_vecCameraIDs.erase(std::remove(m_vecCameraIDs.begin(), m_vecCameraIDs.end(), idCamera),
                       m_vecCameraIDs.end());
  vorlan::IGroupObserver::Param struParam;
  struParam.GroupID = m_idGroup;
  struParam.Type = kRecordCameraDeleted;
  struParam.AreaID = m_idArea;
  struParam.CameraID = idCamera;
  // A copy, so that an observer may remove itself from inside its call.
  const std::list<vorlan::IGroupObserver*> lstObservers = m_lstObservers;
  for (vorlan::IGroupObserver* pObserver : lstObservers) {
    pObserver->UpdateGroupState(struParam);
  }
}

}  // namespace PanelModel
