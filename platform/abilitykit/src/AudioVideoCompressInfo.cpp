/*
 * Builds an AudioVideoCompressInfo from a JSON capability text. Parse clears the object, then
 * reads the resolutions array and six integer lists, each marked loaded only when it holds at
 * least one value. GetAudioVideoCompressInfo fetches the text from the device SDK into a fixed
 * buffer, parses it, then empties the video or audio parts the caller did not ask for.
 * FindResolution and AcceptsAuto are linear lookups over the parsed values.
 */
#include <AbilityKit/AudioVideoCompressInfo.h>
#include <DevNetKit/DevNetKit.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <vector>

namespace AbilityKit {
namespace {

constexpr uint32_t kCmdGetCompressionCapability = 9120;
// Size of the buffer for the device's answer; the reported length is clamped to it before parsing.
constexpr uint32_t kMaxCapabilityText = 65536;
constexpr int kErrorParameter = 17;  // the SDK's "bad argument" number

// A list member is loaded when the device listed it with at least one value.
CapabilityPart<int> ReadIntList(const QJsonObject& object, const char* pszMember) {
  CapabilityPart<int> part;
  const QJsonArray array = object.value(QLatin1String(pszMember)).toArray();
  for (const QJsonValue& value : array) {
    if (value.isDouble()) {
      part.vecValues.push_back(value.toInt());
    }
  }
  // An empty array and an array of only non-numbers both leave the part unloaded.
  part.bLoaded = !part.vecValues.empty();
  return part;
}

std::vector<int> IntsOf(const QJsonValue& value) {
  std::vector<int> vecValues;
  for (const QJsonValue& item : value.toArray()) {
    if (item.isDouble()) {
      vecValues.push_back(item.toInt());
    }
  }
  return vecValues;
}

}  // namespace

// An empty text skips Parse and leaves every part unloaded.
AudioVideoCompressInfo::AudioVideoCompressInfo(const std::string& strCapability) {
  if (!strCapability.empty()) {
    Parse(strCapability);
  }
}

// Assigning a default-constructed object resets all seven parts in one step.
void AudioVideoCompressInfo::Clear() { *this = AudioVideoCompressInfo(); }

bool AudioVideoCompressInfo::Parse(const std::string& strCapability) {
  // Clearing first means a failed parse leaves an empty object, never a mix of old and new values.
  Clear();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(
      QByteArray(strCapability.data(), static_cast<int>(strCapability.size())), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    return false;
  }
  const QJsonObject object = document.object();
  for (const QJsonValue& value : object.value(QLatin1String("resolutions")).toArray()) {
    const QJsonObject entry = value.toObject();
    // Entries without a numeric value are dropped; a missing name becomes empty, missing bounds
    // become 0, and missing lists become empty.
    if (!entry.value(QLatin1String("value")).isDouble()) {
      continue;
    }
    ResolutionEntry struEntry;
    struEntry.iValue = entry.value(QLatin1String("value")).toInt();
    struEntry.strName = entry.value(QLatin1String("name")).toString().toStdString();
    struEntry.iMinBitrate = entry.value(QLatin1String("minBitrate")).toInt();
    struEntry.iMaxBitrate = entry.value(QLatin1String("maxBitrate")).toInt();
    struEntry.vecBitrates = IntsOf(entry.value(QLatin1String("bitrates")));
    struEntry.vecFrameRates = IntsOf(entry.value(QLatin1String("frameRates")));
    m_resolutions.vecValues.push_back(std::move(struEntry));
  }
  m_resolutions.bLoaded = !m_resolutions.vecValues.empty();
  m_formatTypes = ReadIntList(object, "formatTypes");
  m_videoEncodeTypes = ReadIntList(object, "videoEncodeTypes");
  m_audioEncodeTypes = ReadIntList(object, "audioEncodeTypes");
  m_frameTypes = ReadIntList(object, "frameTypes");
  m_complexities = ReadIntList(object, "complexities");
  m_autoParameters = ReadIntList(object, "autoParameters");
  return true;
}

bool AudioVideoCompressInfo::GetAudioVideoCompressInfo(AudioVideoCompressInfo& info, int& iError,
                                                       int32_t lUserID, int iChannel,
                                                       int iWithVideo, int iWithAudio) {
  // A handle of an offline device (-1) is refused by the SDK itself with its error number.
  std::vector<char> vecText(kMaxCapabilityText, 0);
  uint32_t dwReturned = 0;
  // A return of 0 means failure, and the SDK's last error goes to iError.
  if (DNK_GetConfig(lUserID, kCmdGetCompressionCapability, iChannel, vecText.data(),
                    static_cast<uint32_t>(vecText.size()), &dwReturned) == 0) {
    iError = static_cast<int>(DNK_GetLastError());
    return false;
  }
  // Clamped so that a reported length above 65536 never reads past the buffer.
  const size_t nLength = std::min<size_t>(dwReturned, vecText.size());
  if (!info.Parse(std::string(vecText.data(), nLength))) {
    // A text that is not a JSON object is reported with kErrorParameter; Parse has already left
    // info empty.
    iError = kErrorParameter;
    return false;
  }
  // Without video, resolutions, formats, video encode types, frame types and complexities are
  // dropped; autoParameters is kept in either case.
  if (iWithVideo == 0) {
    info.m_resolutions = {};
    info.m_formatTypes = {};
    info.m_videoEncodeTypes = {};
    info.m_frameTypes = {};
    info.m_complexities = {};
  }
  if (iWithAudio == 0) {
    info.m_audioEncodeTypes = {};
  }
  iError = 0;
  return true;
}

// When two entries share a value, the first one listed is returned.
const ResolutionEntry* AudioVideoCompressInfo::FindResolution(int iValue) const {
  for (const ResolutionEntry& struEntry : m_resolutions.vecValues) {
    if (struEntry.iValue == iValue) {
      return &struEntry;
    }
  }
  return nullptr;
}

bool AudioVideoCompressInfo::AcceptsAuto(int iKey) const {
  const std::vector<int>& vecKeys = m_autoParameters.vecValues;
  // An unloaded autoParameters list accepts no key at all.
  return std::find(vecKeys.begin(), vecKeys.end(), iKey) != vecKeys.end();
}

}  // namespace AbilityKit
