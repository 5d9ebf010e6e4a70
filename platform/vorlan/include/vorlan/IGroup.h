#pragma once
// A host camera group. The host owns it; plug-ins hand it back to the group manager after
// use. Operations are in the host's slot order (1 to 8).

#include <vorlan/Types.h>

#include <QString>

namespace vorlan {

class IGroupObserver;

class IGroup {
 public:
  virtual ID GetID() const = 0;                                // 1
  virtual QString GetName() const = 0;                         // 2
  virtual ID GetAreaID() const = 0;                            // 3
  virtual int GetCameraCount() const = 0;                      // 4
  virtual ID GetCameraIDAt(int iIndex) const = 0;              // 5
  virtual bool AddObserver(IGroupObserver* pObserver) = 0;     // 6
  virtual bool RemoveObserver(IGroupObserver* pObserver) = 0;  // 7
  virtual bool IsEncodeGroup() const = 0;                      // 8

 protected:
  ~IGroup() = default;
};

}  // namespace vorlan
