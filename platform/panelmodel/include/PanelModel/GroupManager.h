#pragma once
// The host's group manager: the groups it owns and the cameras registered with it (owned by
// the host client or a test). Counts every group and camera it hands out and gets back, so
// that a test can check that a plug-in returns what it borrows.
// Thread rules: GUI thread only.

#include <PanelModel/Group.h>
#include <PanelModel/PanelModelExport.h>
#include <vorlan/ICamera.h>
#include <vorlan/IGroupManager.h>

#include <QString>
#include <memory>
#include <vector>

namespace PanelModel {

class PANELMODEL_EXPORT CGroupManager : public vorlan::IGroupManager {
 public:
  CGroupManager();
  virtual ~CGroupManager();
  CGroupManager(const CGroupManager&) = delete;
  CGroupManager& operator=(const CGroupManager&) = delete;

  // Creates a group owned by the manager.
  CGroup* AddGroup(vorlan::ID idGroup, const QString& strName, vorlan::ID idArea);
  // Registers a camera that the caller keeps alive while it is registered.
  void AddCamera(vorlan::ICamera* pCamera);
  void RemoveCamera(vorlan::ID idCamera);

  int GetGroupCount() const override;
  vorlan::IGroup* GetGroupByID(vorlan::ID idGroup) override;
  vorlan::IGroup* GetGroupByIndex(int iIndex) override;
  bool IsGroupExist(vorlan::ID idGroup) const override;
  // Empties |vecGroups| and fills it with every group.
  void GetAllGroups(std::vector<vorlan::IGroup*>& vecGroups) override;
  void ReleaseGroup(vorlan::IGroup* pGroup) override;
  int GetCameraCount() const override;
  void GetAllCameraIDs(std::vector<vorlan::ID>& vecCameraIDs) override;
  bool IsCameraExist(vorlan::ID idCamera) const override;
  // Null when no registered camera has the ID.
  vorlan::ICamera* GetCameraByID(vorlan::ID idCamera) override;
  vorlan::ICamera* GetCameraByIndex(int iIndex) override;
  void ReleaseCamera(vorlan::ICamera* pCamera) override;

  // Groups and cameras handed out and handed back (null hand-backs are not counted).
  int GetGroupHandOuts() const { return m_nGroupHandOuts; }
  int GetGroupHandBacks() const { return m_nGroupHandBacks; }
  int GetCameraHandOuts() const { return m_nCameraHandOuts; }
  int GetCameraHandBacks() const { return m_nCameraHandBacks; }

 private:
  vorlan::IGroup* HandOutGroup(vorlan::IGroup* pGroup);
  vorlan::ICamera* HandOutCamera(vorlan::ICamera* pCamera);

  std::vector<std::unique_ptr<CGroup>> m_vecGroups;
  std::vector<vorlan::ICamera*> m_vecCameras;
  int m_nGroupHandOuts = 0;
  int m_nGroupHandBacks = 0;
  int m_nCameraHandOuts = 0;
  int m_nCameraHandBacks = 0;
};

}  // namespace PanelModel
