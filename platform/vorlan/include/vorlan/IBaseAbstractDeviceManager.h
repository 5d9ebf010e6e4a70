#pragma once
// The first slots of every device manager a plug-in hands to the host. The plug-in owns
// the manager; the host never deletes it through this interface. Callable from any host
// thread.

#include <cstdint>
#include <string>

namespace vorlan {

class IBaseAbstractDeviceManager {
 public:
  virtual int32_t GetDeviceManagerType() const = 0;  // slot 0
  virtual std::string GetPluginName() const = 0;     // slot 1

 protected:
  ~IBaseAbstractDeviceManager() = default;
};

}  // namespace vorlan
