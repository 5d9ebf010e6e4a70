#pragma once
// The plug-in's transcoding profiles, for callers that load the plug-in themselves (the
// command line tool vorlan-transcoder-config): list and show the profiles of the data
// directory, preview and apply one to the stream IDs of many stored transcoders (a snapshot
// first), and undo an apply from its snapshot (docs/profile-format.md). The plug-in object
// answers it through qobject_cast once the host has started it (Init).
// Calling thread: the thread that runs the host's event loop (the plug-in's GUI thread); the
// calls block and pump that thread's events while the devices log in and answer.

#include <QtPlugin>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

class ITranscoderProfiles {
 public:
  // What a call ended with; the command line turns these into its exit codes.
  enum Result {
    kDone = 0,          // every stream ID set, clamped, unchanged (or restored)
    kNoDevice = 1,      // a transcoder named is not stored
    kBadFile = 2,       // no such profile or snapshot, or one that cannot be read: nothing written
    kDeviceFailed = 3,  // some transcoder or stream ID could not be reached or read, or what it
                        // holds is not known; the others were done
    kSomeRefused = 4,   // some stream IDs were unsupported or refused; the others were done
    kVersionNotKept = 6,  // written, but no version of what was written could be kept (the
                          // client's next check keeps it instead of reporting drift)
    kNoMatch = 7,         // the stream-ID pattern is invalid or matches no stream ID of the
                          // transcoders reached: nothing written
  };

  struct ApplyRequest {
    std::string strProfile;
    std::vector<std::string> vecDevices;  // stored transcoders by name; empty with bAllDevices
    bool bAllDevices = false;
    std::string strStreamGlob;  // stream IDs matching it (wildcards * and ?); empty: all
    bool bDryRun = false;       // the preview only
    bool bJson = false;         // one JSON object instead of lines
    int iLoginTimeoutMs = 15000;
  };

  // One profile name per line.
  virtual Result ListProfiles(std::vector<std::string>& vecLines, std::string& strError) = 0;
  // One line per field, tab-separated: member, value ("keep" when absent), its text, and
  // "clamp" when it may take the nearest offered value; with bJson the file itself.
  virtual Result ShowProfile(const std::string& strName, bool bJson,
                             std::vector<std::string>& vecLines, std::string& strError) = 0;
  // One line per stream ID, tab-separated: outcome (set, clamped, unsupported, unchanged,
  // offline, unread, refused, unknown, not-written), transcoder, stream ID, notes (clamped
  // fields, the unsupported field and what the device offers, the device's reason); a
  // transcoder that could not be reached and whose stream IDs are not known here is one
  // "offline" line with an empty stream ID. The snapshot's ID in |strSnapshot| (empty for a
  // dry run or when nothing was written).
  virtual Result ApplyProfile(const ApplyRequest& request, std::vector<std::string>& vecLines,
                              std::string& strSnapshot, std::string& strError) = 0;
  // Restores the stream IDs the apply of |strSnapshot| (empty: the last apply) wrote. One line
  // per stream ID: outcome (restored, unchanged, created, skipped, refused, incomplete,
  // unknown), transcoder, stream ID, the device's reason.
  virtual Result UndoApply(const std::string& strSnapshot, bool bDryRun, bool bJson,
                           int iLoginTimeoutMs, std::vector<std::string>& vecLines,
                           std::string& strError) = 0;

 protected:
  ~ITranscoderProfiles() = default;
};

}  // namespace TranscoderDevicePlugin

#define TranscoderDevicePlugin_ITranscoderProfiles_iid \
  "com.vorlan.TranscoderDevicePlugin.ITranscoderProfiles/1.0"
Q_DECLARE_INTERFACE(TranscoderDevicePlugin::ITranscoderProfiles,
                    TranscoderDevicePlugin_ITranscoderProfiles_iid)
