#pragma once
// The plug-in's add of a transcoder device, for callers that load the plug-in themselves (the
// command line tool vorlan-demo-devices). The plug-in object answers it through qobject_cast
// once the host has started it (Init). Calling thread: the plug-in's GUI thread.

#include <vorlan/Types.h>

#include <QtPlugin>
#include <string>

namespace TranscoderDevicePlugin {

class ITranscoderDeviceAdd {
 public:
  enum Result {
    kAdded = 0,          // stored with its default events, as the management page's add does
    kAlreadyStored = 1,  // a stored device logs in with the same settings: nothing written
    kRefused = 2,        // not stored: device limit, settings the database cannot hold, a
                         // database that could not be written, or a plug-in not started
  };

  // Stores the device named |strName| and reached with |struLogin| (user name and password
  // in clear text; the plug-in encodes them) without logging it in. |strError| says why a
  // call ended with kRefused.
  virtual Result AddDevice(const std::string& strName, const vorlan::DeviceLoginInfo& struLogin,
                           std::string& strError) = 0;

 protected:
  ~ITranscoderDeviceAdd() = default;
};

}  // namespace TranscoderDevicePlugin

#define TranscoderDevicePlugin_ITranscoderDeviceAdd_iid \
  "com.vorlan.TranscoderDevicePlugin.ITranscoderDeviceAdd/1.0"
Q_DECLARE_INTERFACE(TranscoderDevicePlugin::ITranscoderDeviceAdd,
                    TranscoderDevicePlugin_ITranscoderDeviceAdd_iid)
