#pragma once
// The first slots of every object a plug-in hands to the host (devices, stream IDs, alarm
// inputs). The plug-in creates the object and deletes it when the host gives it back.

#include <string>

namespace vorlan {

class IAbstractEntity {
 public:
  virtual std::string GetPluginName() const = 0;  // slot 0
  virtual ~IAbstractEntity() = default;           // slot 1
  virtual bool IsLocalDevice() const = 0;         // slot 2
};

}  // namespace vorlan
