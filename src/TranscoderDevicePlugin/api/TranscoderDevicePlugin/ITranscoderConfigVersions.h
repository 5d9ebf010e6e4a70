#pragma once
// The versions of a transcoder's stream configuration and its drift, for callers that load
// the plug-in themselves (the command line tool vorlan-transcoder-config). The plug-in object
// answers it through qobject_cast once the host has started it (Init).
// Calling thread: the thread that runs the host's event loop (the plug-in's GUI thread);
// the calls block and pump that thread's events while the device logs in and answers.

#include <QtPlugin>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

class ITranscoderConfigVersions {
 public:
  enum Result {
    kDone = 0,            // listed; no drift; restored; a version kept
    kNoDevice = 1,        // no stored device of that name, or it could not be logged in
    kBadFile = 2,         // no such version, or the file is no backup (nothing was written)
    kDeviceFailed = 3,    // the device could not be read or written as a whole
    kSomeRefused = 4,     // a restore: some stream IDs refused, taken in part or skipped
    kDrift = 5,           // the device differs from the version or the file
    kVersionNotKept = 6,  // a restore: written, but no version of it could be kept
    kReplaced = 7,        // another device answers at the stored device's address: not compared,
                          // nothing kept (accept takes it over only when forced)
  };

  // One line per version kept, oldest first, tab-separated: number, time (UTC), file.
  virtual Result ListVersions(const std::string& strDevice, std::vector<std::string>& vecLines,
                              std::string& strError) = 0;
  // Compares what the device holds with version |iVersion| (0: the last) or, when |strFile|
  // is given, with that backup file. One line per difference, tab-separated: added or
  // removed and the stream ID; or changed, the stream ID, the field (source.NAME,
  // params.NAME), the version's value and the device's. |bJson|: one JSON object instead.
  virtual Result DiffDevice(const std::string& strDevice, int iVersion, const std::string& strFile,
                            const std::string& strPassphrase, bool bJson, int iLoginTimeoutMs,
                            std::vector<std::string>& vecLines, std::string& strError) = 0;
  // Puts version |iVersion| (0: the last) back on the device, as a restore of its file does
  // (the same lines); |bDryRun|: the plan only.
  virtual Result RestoreVersion(const std::string& strDevice, int iVersion, bool bDryRun,
                                int iLoginTimeoutMs, std::vector<std::string>& vecLines,
                                std::string& strError) = 0;
  // Keeps what the device holds now as a new version (a drift accepted); one line: the
  // version's number and "kept" or "unchanged". When another device answers at its address
  // (replaced), kReplaced, unless |bForce|: then that device is taken over as this one (its
  // serial number stored) and what it holds becomes a version of it.
  virtual Result AcceptDevice(const std::string& strDevice, bool bForce, int iLoginTimeoutMs,
                              std::vector<std::string>& vecLines, std::string& strError) = 0;

 protected:
  ~ITranscoderConfigVersions() = default;
};

}  // namespace TranscoderDevicePlugin

#define TranscoderDevicePlugin_ITranscoderConfigVersions_iid \
  "com.vorlan.TranscoderDevicePlugin.ITranscoderConfigVersions/1.0"
Q_DECLARE_INTERFACE(TranscoderDevicePlugin::ITranscoderConfigVersions,
                    TranscoderDevicePlugin_ITranscoderConfigVersions_iid)
