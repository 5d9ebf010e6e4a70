#pragma once
// What a profile does to each stream ID of one device, decided before anything is written:
// the stream's record with the profile's values, checked by the one capability check
// (CParamCapabilityCheck, the one a save and a restore use), with the nearest offered value
// taken for the fields the profile lets clamp.
// Thread rules: any thread; the plan works on records already read, no device call.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TranscodeProfile.h"
#include "service/ParamCapabilityCheck.h"

namespace AbilityKit {
class AudioVideoCompressInfo;
}

namespace TranscoderDevicePlugin {

enum class ProfileOutcome {
  kSet,          // the record changes to the profile's values
  kClamped,      // ... with some fields at the nearest value the device offers
  kUnsupported,  // a field the device does not offer (and may not clamp): not written
  kUnchanged,    // the record already holds the profile's values
  kOffline,      // the device could not be reached
  kUnread,       // the device did not answer for the stream ID (its error in iError)
  // After an apply only:
  kRefused,     // the device refused the write (iError)
  kUnknown,     // the write's answer was lost and the record could not be read again
  kNotWritten,  // cancelled, or the device went away before its batch
};

// A clamped field: its name and the values asked and taken.
struct ClampNote {
  std::string strField;
  int64_t llAsked = 0;
  int64_t llTaken = 0;
};

// A stream ID's source before and after, kept only when the profile sets a source member (a
// plan of every stream ID of a fleet holds no source otherwise). Never shown: it may hold the
// camera's credentials, overwritten when freed.
struct SourceChange {
  SourceChange() = default;
  SourceChange(const SourceChange&) = delete;
  SourceChange& operator=(const SourceChange&) = delete;
  ~SourceChange();

  StreamSource struBefore{};
  StreamSource struAfter{};  // written (kSet, kClamped) when it differs
};

struct StreamPlan {
  std::string strStreamID;
  ProfileOutcome eOutcome = ProfileOutcome::kUnchanged;
  TranscodeParams struBefore{};
  TranscodeParams struAfter{};  // what is written (kSet, kClamped)
  // Set by the plan only (copies of the plan share it).
  std::shared_ptr<SourceChange> spSource;
  bool bParamsChange = false;  // kSet, kClamped: which of the two records are written
  bool bSourceChange = false;
  std::vector<ClampNote> vecClamped;  // kClamped
  ParamFault struFault;               // kUnsupported
  QString strOffered;                 // kUnsupported: what the device offers for the field
  QString strFaultReason;             // kUnsupported: "... is outside what the device offers"
  int32_t iError = 0;                 // kUnread, kRefused, kUnknown, kOffline
  // kClamped: "frameRate: 20 -> 10"; a source member set: "protocol: TCP -> UDP";
  // kUnsupported: "bitrate: ... is outside what the device offers at 1920*1080; offered:
  // 3072Kbps, 4096Kbps", or why the source cannot take the profile's source members.
  QString strNotes;
};

// One plan per stream ID of |vecStreamID|, by position: |vecParams| and |vecStatus| are the
// device's answer of those stream IDs (status 0 read), |vecSources| their sources when the
// profile sets a source member (a stream ID without one is unread). A source of neither
// layout (or none) cannot take the profile's source members: unsupported.
std::vector<StreamPlan> PlanProfile(const TranscodeProfile& profile,
                                    const AbilityKit::AudioVideoCompressInfo& capability,
                                    const std::vector<std::string>& vecStreamID,
                                    const std::vector<TranscodeParams>& vecParams,
                                    const std::vector<int32_t>& vecStatus,
                                    const std::vector<StreamSource>& vecSources = {});

// The value of a record's field as the configuration lists show it ("2048Kbps", "20",
// "1920*1080"); the number where the lists have no text.
QString FieldValueText(const std::string& strField, int64_t llValue,
                       const AbilityKit::AudioVideoCompressInfo* pCapability);
// The same for a source member ("UDP", "Sub Stream").
QString SourceValueText(const std::string& strMember, int64_t llValue);

// Whether the outcome writes the record.
inline bool IsWrite(ProfileOutcome eOutcome) {
  return eOutcome == ProfileOutcome::kSet || eOutcome == ProfileOutcome::kClamped;
}
// The outcome as one untranslated word for scripts: set, clamped, unsupported, unchanged,
// offline, unread, refused, unknown, not-written.
const char* ProfileOutcomeWord(ProfileOutcome eOutcome);

}  // namespace TranscoderDevicePlugin
