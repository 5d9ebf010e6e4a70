#pragma once
// The plug-in's backup and restore of one transcoder's stream configuration, for callers
// that load the plug-in themselves (the command line tool vorlan-transcoder-config). The
// plug-in object answers it through qobject_cast once the host has started it (Init).
// Calling thread: the thread that runs the host's event loop (the plug-in's GUI thread);
// the calls block and pump that thread's events while the device logs in and answers.

#include <QtPlugin>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

class ITranscoderConfigBackup {
 public:
  // What a call ended with; the command line turns these into its exit codes.
  enum Result {
    kDone = 0,            // every stream ID backed up, or restored / already as in the backup
    kNoDevice = 1,        // no stored device of that name, or it could not be logged in
    kBadFile = 2,         // not a backup, unknown version, cut short, wrong passphrase, a value
                          // outside the device's capability: nothing was written
    kDeviceFailed = 3,    // the device call as a whole failed (nothing, or nothing more, written),
                          // a record on the device could not be read (nothing written), or the
                          // answer for some stream IDs was lost and they could not be read again
    kSomeRefused = 4,     // some stream IDs were refused, taken in part or skipped; the others
                          // were restored
    kVersionNotKept = 6,  // restored, but no version of what was written could be kept (the
                          // client's next check keeps it instead of reporting drift)
  };

  // One line per stream ID, tab-separated: the outcome word (backed-up; created, changed,
  // unchanged, refused, incomplete, unknown, skipped), the stream ID, its name, and for
  // refused, incomplete and unknown the device's reason.
  // |strError| says why a call did not end with kDone.
  virtual Result BackupDevice(const std::string& strDevice, const std::string& strFile,
                              const std::string& strPassphrase, int iLoginTimeoutMs,
                              std::vector<std::string>& vecLines, std::string& strError) = 0;
  // |bDryRun|: only the plan (what would be created, changed or left alone) is reported.
  virtual Result RestoreDevice(const std::string& strDevice, const std::string& strFile,
                               const std::string& strPassphrase, bool bDryRun, int iLoginTimeoutMs,
                               std::vector<std::string>& vecLines, std::string& strError) = 0;

 protected:
  ~ITranscoderConfigBackup() = default;
};

}  // namespace TranscoderDevicePlugin

#define TranscoderDevicePlugin_ITranscoderConfigBackup_iid \
  "com.vorlan.TranscoderDevicePlugin.ITranscoderConfigBackup/1.0"
Q_DECLARE_INTERFACE(TranscoderDevicePlugin::ITranscoderConfigBackup,
                    TranscoderDevicePlugin_ITranscoderConfigBackup_iid)
