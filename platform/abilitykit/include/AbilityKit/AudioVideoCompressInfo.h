#pragma once
// A device's compression capability: the resolutions, bitrates, frame rates, formats and
// encode types its transcoding channel offers. Read from the device once per login
// (GetAudioVideoCompressInfo) and then only read; not synchronised, so fill it on one
// thread before others read it.

#include <cstdint>
#include <string>
#include <vector>

#if defined(_WIN32)
#define ABILITYKIT_EXPORT
#else
#define ABILITYKIT_EXPORT __attribute__((visibility("default")))
#endif

namespace AbilityKit {

// Keys of the parameters that may take an automatic value.
enum : int {
  kAutoResolution = 1,
  kAutoFrameRate = 4,
  kAutoBitrateType = 5,
  kAutoBitrate = 6,
  kAutoIFrameInterval = 7,
  kAutoStreamType = 8,
  kAutoImageQuality = 9,
  kAutoFrameType = 10,
  kAutoVideoEncodeType = 11,
  kAutoAudioEncodeType = 12,
  kAutoComplexity = 13,
  kAutoFormatType = 14,
};

struct ResolutionEntry {
  int iValue = 0;                  // written at parameter offset 5
  std::string strName;             // shown to the user, e.g. "1920*1080"
  int iMinBitrate = 0;             // smallest self-defined bitrate, Kbps
  int iMaxBitrate = 0;             // largest self-defined bitrate, Kbps
  std::vector<int> vecBitrates;    // table indexes 1-27; -1 = a self-defined bitrate is allowed
  std::vector<int> vecFrameRates;  // frame-rate codes 0-16
};

// One part of the capability and whether the device listed it.
template <class T>
struct CapabilityPart {
  bool bLoaded = false;
  std::vector<T> vecValues;
};

class ABILITYKIT_EXPORT AudioVideoCompressInfo {
 public:
  // Parses |strCapability| (the device's capability text); an empty text gives an empty,
  // unloaded capability.
  explicit AudioVideoCompressInfo(const std::string& strCapability = std::string());

  // Reads the capability of the logged-in device |lUserID| (transcoding channel |iChannel|)
  // through the device SDK. |iWithVideo| and |iWithAudio| choose which parts to keep. False
  // with the SDK's error number in |iError| when the device did not answer or sent a text
  // that is not a capability.
  static bool GetAudioVideoCompressInfo(AudioVideoCompressInfo& info, int& iError, int32_t lUserID,
                                        int iChannel, int iWithVideo, int iWithAudio);

  // Replaces the content with the parsed |strCapability|; false (content emptied) when the
  // text is not a capability.
  bool Parse(const std::string& strCapability);

  const CapabilityPart<ResolutionEntry>& Resolutions() const { return m_resolutions; }
  const CapabilityPart<int>& FormatTypes() const { return m_formatTypes; }
  const CapabilityPart<int>& VideoEncodeTypes() const { return m_videoEncodeTypes; }
  const CapabilityPart<int>& AudioEncodeTypes() const { return m_audioEncodeTypes; }
  const CapabilityPart<int>& FrameTypes() const { return m_frameTypes; }
  const CapabilityPart<int>& Complexities() const { return m_complexities; }
  const CapabilityPart<int>& AutoParameters() const { return m_autoParameters; }

  // The resolution entry with |iValue|, or null.
  const ResolutionEntry* FindResolution(int iValue) const;
  bool AcceptsAuto(int iKey) const;

 private:
  void Clear();

  CapabilityPart<ResolutionEntry> m_resolutions;
  CapabilityPart<int> m_formatTypes;
  CapabilityPart<int> m_videoEncodeTypes;
  CapabilityPart<int> m_audioEncodeTypes;
  CapabilityPart<int> m_frameTypes;
  CapabilityPart<int> m_complexities;
  CapabilityPart<int> m_autoParameters;
};

}  // namespace AbilityKit
