#pragma once
// The texts of the transcoding parameters and stream sources, one table per parameter, and
// the entries the selection lists offer. Every place that shows a parameter (the stream
// tool tip of the management page, the stream-ID table, the configuration frame and the
// advanced dialog) takes its texts from here. A number without a row gives an empty text.

#include <vorlan/Types.h>

#include <QString>
#include <QVector>
#include <cstdint>
#include <set>

namespace AbilityKit {
class AudioVideoCompressInfo;
}

namespace TranscoderDevicePlugin {

// One entry of a selection list: the text shown and the device value stored.
struct ParamValueItem {
  QString strText;
  int64_t llValue = 0;
};
using ParamValueItems = QVector<ParamValueItem>;

// Values stored for "Auto".
constexpr int kResolutionAutoValue = 255;
constexpr int32_t kBitrateAutoValue = -2;  // 0xFFFFFFFE
constexpr int kVideoEncodeTypeAutoValue = 8;
constexpr int kFormatTypeAutoValue = 254;
// "Auto" of the advanced fields: leave each stream's own value.
constexpr int kAdvancedByteAutoValue = 0xFE;
constexpr int kIFrameIntervalAutoValue = 0xFFFE;
constexpr int64_t kFrameRateAutoValue = 0xFFFFFFFE;
// The bitrate list's entry of a self-defined rate.
constexpr int kBitrateSelfDefineValue = -1;
constexpr int kVideoEncodeTypeMJpeg = 7;

QString AutoText();
QString FormatTypeText(int iValue);
QString VideoEncodeTypeText(int iValue);
QString BitrateText(int64_t llValue);
// By the device's compression capability; empty while the device's capability is not loaded.
QString ResolutionText(vorlan::ID idDevice, int iValue);
QString ResolutionText(const AbilityKit::AudioVideoCompressInfo* pCapability, int iValue);
QString ProtocolText(int iValue);
QString SourceStreamTypeText(int iValue);
// The advanced parameters.
QString AdvancedStreamTypeText(int iValue);
QString BitrateTypeText(int iValue);
QString ImageQualityText(int iValue);
QString FrameRateText(int64_t llValue);
QString FrameTypeText(int iValue);
QString AudioEncodeTypeText(int iValue);
QString ComplexityText(int iValue);

// The lists of the configuration frame, each starting with "Auto" when |setAutoKeys| holds
// the parameter's key. |pCapability| may be null (nothing loaded).
ParamValueItems ResolutionItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                const std::set<int>& setAutoKeys);
// |piMinSelf| and |piMaxSelf| receive the self-define range when the list offers it.
ParamValueItems BitrateItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                             const std::set<int>& setAutoKeys, int* piMinSelf, int* piMaxSelf);
// The bitrates the device offers at |iResolution| (255, auto, takes the entry of value 0);
// BitrateItems is the list at resolution 0, which the configuration frame shows.
ParamValueItems BitrateItemsAt(const AbilityKit::AudioVideoCompressInfo* pCapability,
                               int iResolution, const std::set<int>& setAutoKeys, int* piMinSelf,
                               int* piMaxSelf);
// Empty when the capability lists no format types (the list is then hidden).
ParamValueItems FormatTypeItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                const std::set<int>& setAutoKeys);
// Empty when the capability lists no encode types (the list is then hidden).
ParamValueItems VideoEncodeTypeItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                     const std::set<int>& setAutoKeys);
ParamValueItems ProtocolItems();
ParamValueItems SourceStreamTypeItems();

// The lists of the advanced dialog, each starting with "Auto" when |setAutoKeys| holds the
// field's key. The capability-bound lists are empty when the capability lacks the part.
ParamValueItems AdvancedStreamTypeItems(const std::set<int>& setAutoKeys);
ParamValueItems BitrateTypeItems(const std::set<int>& setAutoKeys);
ParamValueItems ImageQualityItems(const std::set<int>& setAutoKeys);
ParamValueItems IFrameIntervalItems(const std::set<int>& setAutoKeys);
ParamValueItems FrameRateItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                               int iResolution, const std::set<int>& setAutoKeys);
ParamValueItems FrameTypeItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                               const std::set<int>& setAutoKeys);
ParamValueItems AudioEncodeTypeItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                     const std::set<int>& setAutoKeys);
ParamValueItems ComplexityItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                const std::set<int>& setAutoKeys);

}  // namespace TranscoderDevicePlugin
