#pragma once
// The plug-in's own changes made from the command line (restore, profile apply, undo) are
// never drift, however they end: each device is marked in the data directory (CChangeGuard)
// before its first write, and Keep takes the versions of what was written, devices at once on
// the device task pool, ending the marks of those kept. A device whose version could not be
// kept (a full disk) stays marked, so that the client's next check keeps what it holds as a
// version instead of reporting drift, and the failure is returned, logged and appended to
// events.jsonl as a backup-failed event. Where a version service runs (in the client), it
// takes both steps.
// Thread rules: the thread that runs the plug-in's calls (it pumps its events while it waits).

#include <Corelib/RefCounted.h>

#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

class CTranscoderDevice;
using TranscoderDeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;
class CChangeGuard;
class CPluginDeviceChange;

class CCommandLineChanges {
 public:
  struct Failure {
    std::string strDevice;
    QString strReason;
    // The device could not be read back (the run's own outcome tells that); else the version
    // could not be written.
    bool bDeviceFailed = false;
  };

  // Marks |vecDevices| (those with a serial number) and waits for the mark to be written.
  explicit CCommandLineChanges(std::vector<TranscoderDeviceRef> vecDevices);
  // A change not kept stays marked.
  ~CCommandLineChanges();
  CCommandLineChanges(const CCommandLineChanges&) = delete;
  CCommandLineChanges& operator=(const CCommandLineChanges&) = delete;

  // |vecStreamIDs|: per device, in the constructor's order, the stream IDs written (or tried:
  // a refused or lost write may have changed the record). The devices whose version could not
  // be kept, with the reason.
  std::vector<Failure> Keep(const std::vector<std::vector<std::string>>& vecStreamIDs);

  // One text for |vecFailures|, naming each device.
  static QString FailureText(const std::vector<Failure>& vecFailures);
  // Whether a version could not be written for some device (not only read back).
  static bool AnyNotWritten(const std::vector<Failure>& vecFailures);

 private:
  std::vector<TranscoderDeviceRef> m_vecDevices;
  QString m_strDir;
  std::unique_ptr<CChangeGuard> m_upGuard;                         // without a service
  std::vector<std::unique_ptr<CPluginDeviceChange>> m_vecChanges;  // with one
};

}  // namespace TranscoderDevicePlugin
