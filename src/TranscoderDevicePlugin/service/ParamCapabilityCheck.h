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

 private:
  struct Lists;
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
