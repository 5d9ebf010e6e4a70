#pragma once
// The host's group manager, handed to the plug-in through slot 6 of its plug-in
// interface. Groups and cameras it answers are handed back after use. Operations are in
// the host's slot order (1 to 12). Called on the host's GUI thread.

#include <vorlan/Types.h>

#include <vector>

namespace vorlan {

class IGroup;
class ICamera;

class IGroupManager {
 public:
  virtual int GetGroupCount() const = 0;                            // 1
  virtual IGroup* GetGroupByID(ID idGroup) = 0;                     // 2
  virtual IGroup* GetGroupByIndex(int iIndex) = 0;                  // 3
  virtual bool IsGroupExist(ID idGroup) const = 0;                  // 4
  virtual void GetAllGroups(std::vector<IGroup*>& vecGroups) = 0;   // 5
  virtual void ReleaseGroup(IGroup* pGroup) = 0;                    // 6
  virtual int GetCameraCount() const = 0;                           // 7
  virtual void GetAllCameraIDs(std::vector<ID>& vecCameraIDs) = 0;  // 8
  virtual bool IsCameraExist(ID idCamera) const = 0;                // 9
  virtual ICamera* GetCameraByID(ID idCamera) = 0;                  // 10
  virtual ICamera* GetCameraByIndex(int iIndex) = 0;                // 11
  virtual void ReleaseCamera(ICamera* pCamera) = 0;                 // 12

 protected:
  ~IGroupManager() = default;
};

}  // namespace vorlan
