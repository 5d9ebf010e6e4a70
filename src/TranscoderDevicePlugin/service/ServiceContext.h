#pragma once
// The service layer: what the window and the command-line tool both do (backup and restore,
// the stream exchange with the device, fleet health; next profiles, drift). The window shows and
// asks; the service works, off the GUI thread; no widgets: this target is built on Qt Core
// only, so a widget header is not found here.
//
// What a service reaches outside the domain: the host's error texts, its operation log and
// its cameras to link to a restored stream ID.
// The services reach the host by this road only; the plug-in frame answers it
// (CPluginContext). Callable from any thread.

#include <vorlan/Types.h>

#include <QString>
#include <memory>
#include <string>

namespace vorlan {
class ICamera;
}  // namespace vorlan

namespace TranscoderDevicePlugin {

class IServiceContext {
 public:
  // Held while alive, the operation-log entries this thread writes are gathered and written
  // together, with one time, when the last holder lets go.
  using LogBatch = std::shared_ptr<void>;

  // The host's text for the error pair |iModule|, |iCode|.
  virtual QString GetErrorText(int iModule, int iCode) const = 0;
  // One entry of the host's operation log; names are local 8-bit text, never login data.
  virtual void WriteConfigLog(int iLogType, const std::string& strDeviceName, int iCategory,
                              const std::string& strElement, int iElementType) const = 0;
  virtual LogBatch BeginLogBatch() const = 0;
  // The host's camera |idCamera|, or null; the host keeps it.
  virtual vorlan::ICamera* GetCamera(vorlan::ID idCamera) const = 0;

 protected:
  ~IServiceContext() = default;
};

// The one context of the process; the plug-in frame defines it.
IServiceContext* GetServiceContext();

}  // namespace TranscoderDevicePlugin
