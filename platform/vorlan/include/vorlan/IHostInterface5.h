#pragma once
// The host interface handed to the plug-in through slot 5: the plug-in tells it, after a
// login that asked for it, that a device is to be put into the host's groups.
// Called on the host's GUI thread.

#include <vorlan/Types.h>

#include <string>

namespace vorlan {

class IHostInterface5 {
 public:
  virtual bool IsReady() const = 0;  // 1
  // 2: the device |idDevice| of plug-in |strPluginName| and |iCategory| is to be imported
  // into the host's groups; |iFlag| is 0.
  virtual void ImportDeviceToGroup(ID idDevice, const std::string& strPluginName, int iCategory,
                                   int iFlag) = 0;

 protected:
  ~IHostInterface5() = default;
};

}  // namespace vorlan
