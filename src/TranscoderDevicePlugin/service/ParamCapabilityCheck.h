#pragma once
// The one check of a transcoding-parameter record against a device's compression capability,
// used by every writer (the configuration frame's save, a restore) before anything is
// written. Every field must be a value the value tables offer for that device: resolution,
// format and video encode type from the capability (with their automatic values where the
// device accepts one), bitrate and frame rate from the capability's entry of the record's
// resolution, frame type, audio encode type and complexity from the capability's lists, and
// the fixed lists of stream type, bitrate type, image quality and the I-frame range. A part
// the capability does not list is not checked (the frame hides its list and keeps the value).

#include <QString>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "logical/StreamConfigRecords.h"

namespace AbilityKit {
class AudioVideoCompressInfo;
}

namespace TranscoderDevicePlugin {

// The first field of a record that the device does not offer.
struct ParamFault {
  const char* szField = "";       // the field's name in a backup file ("frameRate")
  const char* szLabel = "";       // the configuration UI's label, untranslated ("Frame Rate")
  int64_t llValue = 0;            // the value; Kbps for a self-defined bitrate
  int iResolution = -1;           // the resolution whose entry was asked, -1 for other fields
  bool bSelfDefinedRate = false;  // a self-defined bitrate (llValue in Kbps)
};

// The check with the device's lists made once, for the thousands of records of one save or
// restore: the values offered per field, and per resolution those of its entry, made on the
// first record that asks.
// Thread rules: one thread at a time; |capability| must outlive the check.
class CParamCapabilityCheck {
 public:
  explicit CParamCapabilityCheck(const AbilityKit::AudioVideoCompressInfo& capability);
  ~CParamCapabilityCheck();
  CParamCapabilityCheck(const CParamCapabilityCheck&) = delete;
  CParamCapabilityCheck& operator=(const CParamCapabilityCheck&) = delete;

  // False with the first field the device does not offer in |struFault|.
  bool Check(const TranscodeParams& struParams, ParamFault& struFault);
  // The value of the fault's field that the device offers nearest to the fault's value (at
  // the fault's resolution for the per-resolution fields): by rate for bitrates and frame
  // rates (a self-defined rate held within its range), by number for the others; never an
  // automatic value. False when the field offers nothing to take instead.
  bool NearestOffered(const ParamFault& struFault, int64_t& llNearest);
  // What the device offers for the fault's field, as the configuration lists name it
  // ("1920*1080, 1280*720"; "32-16384Kbps" for a self-defined range).
  QString OfferedText(const ParamFault& struFault);
  // The check that takes the nearest offered value for each field named in |setClamp|
  // (backup-file member names) instead of failing: the record is changed in place, and
  // |vecClamped| lists the faults that were clamped (their llValue the value asked for).
  bool CheckOrClamp(TranscodeParams& struParams, const std::set<std::string>& setClamp,
                    std::vector<ParamFault>& vecClamped, ParamFault& struFault);

 private:
  struct Lists;
  struct ResolutionLists;
  const ResolutionLists& EntryOf(int iResolution);
  const AbilityKit::AudioVideoCompressInfo& m_capability;
  std::unique_ptr<Lists> m_pLists;
};

// "<value> is outside what the device offers" (with "at <resolution name>" for the
// per-resolution fields), translated; a value with a text of its own shows it too
// ("25 (4096Kbps)").
QString ParamFaultReason(const ParamFault& struFault,
                         const AbilityKit::AudioVideoCompressInfo& capability);
// The UI label of the field, translated ("Frame Rate").
QString ParamFaultLabel(const ParamFault& struFault);

}  // namespace TranscoderDevicePlugin
