#pragma once
// A host camera group: its cameras (by ID) and its observers. Filled by the host client or
// by tests. Thread rules: GUI thread only; observers are called on the calling thread.

#include <PanelModel/PanelModelExport.h>
#include <vorlan/IGroup.h>
#include <vorlan/IGroupObserver.h>

#include <QString>
#include <list>
#include <vector>

namespace PanelModel {

class PANELMODEL_EXPORT CGroup : public vorlan::IGroup {
 public:
  // The record type that reports a deleted camera.
  static constexpr int32_t kRecordCameraDeleted = 2;

  CGroup(vorlan::ID idGroup, const QString& strName, vorlan::ID idArea, bool bEncodeGroup = true);
  virtual ~CGroup();
  CGroup(const CGroup&) = delete;
  CGroup& operator=(const CGroup&) = delete;

  vorlan::ID GetID() const override { return m_idGroup; }
  QString GetName() const override { return m_strName; }
  vorlan::ID GetAreaID() const override { return m_idArea; }
  int GetCameraCount() const override { return static_cast<int>(m_vecCameraIDs.size()); }
  // 0 for an index out of range.
  vorlan::ID GetCameraIDAt(int iIndex) const override;
  // Appends; false for null (duplicates are kept and called twice).
  bool AddObserver(vorlan::IGroupObserver* pObserver) override;
  // Erases the first registration; false when it is not registered.
  bool RemoveObserver(vorlan::IGroupObserver* pObserver) override;
  bool IsEncodeGroup() const override { return m_bEncodeGroup; }

  void AddCamera(vorlan::ID idCamera);
  // Drops the camera from the group and sends every observer, in order, the record of a
  // deleted camera (type 2, CameraID set).
  void DeleteCamera(vorlan::ID idCamera);
  size_t GetObserverCount() const { return m_lstObservers.size(); }

 private:
  vorlan::ID m_idGroup;
  QString m_strName;
  vorlan::ID m_idArea;
  bool m_bEncodeGroup;
  std::vector<vorlan::ID> m_vecCameraIDs;
  std::list<vorlan::IGroupObserver*> m_lstObservers;
};

}  // namespace PanelModel
