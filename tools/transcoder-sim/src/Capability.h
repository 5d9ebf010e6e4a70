#pragma once
// The compression capability a device offers (command 9120) and the lookups that the
// parameter checks and defaults need.

#include <cstdint>
#include <string>
#include <vector>

namespace transim {

struct SResolutionCap {
  int iValue = 0;
  int64_t llMinBitrate = 0;
  int64_t llMaxBitrate = 0;
  std::vector<int> vecBitrates;  // -1 = a self-defined bitrate is allowed
  std::vector<int> vecFrameRates;
};

// Keys of the parameters that accept an automatic value.
namespace AutoKey {
constexpr int kResolution = 1;
constexpr int kBitrate = 6;
constexpr int kVideoEncodeType = 11;
constexpr int kFormatType = 14;
}  // namespace AutoKey

struct SCapability {
  std::vector<SResolutionCap> vecResolutions;
  std::vector<int> vecFormatTypes;
  std::vector<int> vecVideoEncodeTypes;
  std::vector<int> vecAudioEncodeTypes;
  std::vector<int> vecFrameTypes;
  std::vector<int> vecComplexities;
  std::vector<int> vecAutoParameters;
  std::string strJsonText;  // sent as it is for 9120

  bool HasAuto(int iKey) const;
  const SResolutionCap* FindResolution(int iValue) const;
};

bool Contains(const std::vector<int>& vecValues, int64_t llValue);

// Parses the JSON text; false with a reason when it is not a usable capability.
bool ParseCapability(const std::string& strJson, SCapability& capability, std::string& strError);

std::string DefaultCapabilityJson();

}  // namespace transim
