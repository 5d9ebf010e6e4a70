/*
 * Turns the simulated device's capability JSON into an SCapability. The result holds resolutions
 * with their bitrate bounds, bitrate lists and frame-rate lists, plus the format, encode-type,
 * frame-type, complexity and auto-parameter lists. A compact copy of the JSON is kept for command
 * 9120. ParseCapability changes its output only on success. DefaultCapabilityJson supplies the
 * built-in capability text.
 */
#include "Capability.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace transim {

namespace {

constexpr size_t kMaxCapabilityText = 65536;

std::vector<int> IntList(const QJsonObject& object, const char* pszKey) {
  std::vector<int> vecValues;
  // A missing key or a value that is not an array gives an empty list; an element that is not an
  // integer becomes 0 through toInt.
  for (const QJsonValue& value : object.value(QLatin1String(pszKey)).toArray()) {
    vecValues.push_back(value.toInt());
  }
  return vecValues;
}

}  // namespace

bool Contains(const std::vector<int>& vecValues, int64_t llValue) {
  // The search value is 64-bit, so a bitrate can be looked up without narrowing; each int in the
  // list is widened for the comparison.
  return std::find(vecValues.begin(), vecValues.end(), llValue) != vecValues.end();
}

bool SCapability::HasAuto(int iKey) const { return Contains(vecAutoParameters, iKey); }

const SResolutionCap* SCapability::FindResolution(int iValue) const {
  for (const SResolutionCap& resolution : vecResolutions) {
    if (resolution.iValue == iValue) {
      return &resolution;
    }
  }
  return nullptr;
}

bool ParseCapability(const std::string& strJson, SCapability& capability, std::string& strError) {
  // The size limit is checked before any parsing.
  if (strJson.size() > kMaxCapabilityText) {
    strError = "capability text above 65536 bytes";
    return false;
  }
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(
      QByteArray(strJson.data(), static_cast<int>(strJson.size())), &parseError);
  // Invalid text and a top-level array are both rejected; the reason includes Qt's parse-error
  // text.
  if (!document.isObject()) {
    strError = "capability is not a JSON object: " + parseError.errorString().toStdString();
    return false;
  }
  const QJsonObject object = document.object();
  SCapability parsed;
  for (const QJsonValue& value : object.value(QLatin1String("resolutions")).toArray()) {
    const QJsonObject entry = value.toObject();
    SResolutionCap resolution;
    // toInt(-1) makes a missing or non-integer value fail the 0-254 check below.
    resolution.iValue = entry.value(QLatin1String("value")).toInt(-1);
    if (resolution.iValue < 0 || resolution.iValue > 254) {
      strError = "capability resolution value outside 0-254";
      return false;
    }
    // Bitrate bounds are read as doubles and truncated, so 16384.9 becomes 16384; a missing key
    // gives 0.
    resolution.llMinBitrate =
        static_cast<int64_t>(entry.value(QLatin1String("minBitrate")).toDouble());
    resolution.llMaxBitrate =
        static_cast<int64_t>(entry.value(QLatin1String("maxBitrate")).toDouble());
    resolution.vecBitrates = IntList(entry, "bitrates");
    resolution.vecFrameRates = IntList(entry, "frameRates");
    parsed.vecResolutions.push_back(resolution);
  }
  // At least one resolution is required; every other list may be empty.
  if (parsed.vecResolutions.empty()) {
    strError = "capability lists no resolution";
    return false;
  }
  parsed.vecFormatTypes = IntList(object, "formatTypes");
  parsed.vecVideoEncodeTypes = IntList(object, "videoEncodeTypes");
  parsed.vecAudioEncodeTypes = IntList(object, "audioEncodeTypes");
  parsed.vecFrameTypes = IntList(object, "frameTypes");
  parsed.vecComplexities = IntList(object, "complexities");
  parsed.vecAutoParameters = IntList(object, "autoParameters");
  // The device sends the compact form, whatever the layout of the configuration file.
  parsed.strJsonText = QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
  // The result is built in a separate object, so a failure part-way leaves the caller's capability
  // untouched.
  capability = std::move(parsed);
  return true;
}

std::string DefaultCapabilityJson() {
  // The default offers resolutions 0, 27 and 19. Each lists -1 among its bitrates, so a
  // self-defined bitrate is allowed for all of them. autoParameters holds all four AutoKey values:
  // 1, 6, 11 and 14.
  return R"({"version":1,"resolutions":[)"
         R"({"value":0,"name":"Auto-Same","minBitrate":32,"maxBitrate":16384,)"
         R"("bitrates":[7,11,15,19,23,24,25,-1],"frameRates":[0,5,6,7,10,12,13]},)"
         R"({"value":27,"name":"1920*1080","minBitrate":256,"maxBitrate":16384,)"
         R"("bitrates":[19,23,24,25,26,-1],"frameRates":[0,10,13]},)"
         R"({"value":19,"name":"1280*720","minBitrate":128,"maxBitrate":8192,)"
         R"("bitrates":[15,19,23,24,-1],"frameRates":[0,10,13]}],)"
         R"("formatTypes":[1,2,3,4],"videoEncodeTypes":[0,1,2],"audioEncodeTypes":[1,2,7],)"
         R"("frameTypes":[0,2],"complexities":[0,1,2],"autoParameters":[1,6,11,14]})";
}

}  // namespace transim
