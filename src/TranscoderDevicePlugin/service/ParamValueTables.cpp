/*
 * Maps device parameter codes to display texts and builds the selection lists of the configuration
 * frame and the advanced dialog. Each parameter has a static ValueRow table. The *Text functions
 * look a code up in that table and return an empty string when no row matches. The *Items
 * functions start with an Auto entry when the caller's key set names the parameter, then append
 * the whole table, the table rows the capability lists, or the capability's own entries.
 * Resolution names and the per-resolution bitrates and frame rates come from the capability's
 * resolution entries instead of a fixed table.
 */
#include "ParamValueTables.h"

#include <AbilityKit/AudioVideoCompressInfo.h>

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace TranscoderDevicePlugin {
namespace {

// This must equal the context string written in every QT_TRANSLATE_NOOP below, because RowText and
// AutoText translate under this context. With a mismatch, the marked texts would not find their
// translations.
constexpr const char* kContext = "TranscoderDevicePlugin::ParamValueTables";

// One row of a value table; |bTranslated| false for names shown as they are.
struct ValueRow {
  // The device code stored in the record. szText is the source text, and it is a translation key
  // only when bTranslated is set.
  int64_t llValue;
  const char* szText;
  bool bTranslated;
};

// The Auto row lets FormatTypeText show a text for the automatic value. FormatTypeItems never adds
// this row from the capability, because it keeps only codes 1 to 9.
const ValueRow kFormatTypes[] = {
    {1, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "No Format"), true},
    {2, "RTP", false},
    {3, "PS", false},
    {4, "TS", false},
    {5, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Private"), true},
    {6, "FLV", false},
    {7, "ASF", false},
    {8, "3GP", false},
    {9, "GB28181", false},
    {kFormatTypeAutoValue, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Auto"),
     true},
};

const ValueRow kVideoEncodeTypes[] = {
    {0, "ORV_H264", false}, {1, "STD_H264", false},  {2, "STD_MPEG4", false},
    {7, "M_JPEG", false},   {8, "STD_MPEG2", false},
};

// The codes index fixed rates. A self-defined rate has no row here; BitrateText formats it through
// its high-bit branch.
const ValueRow kBitrates[] = {
    {1, "16Kbps", false},    {2, "32Kbps", false},    {3, "48Kbps", false},
    {4, "64Kbps", false},    {5, "80Kbps", false},    {6, "96Kbps", false},
    {7, "128Kbps", false},   {8, "160Kbps", false},   {9, "192Kbps", false},
    {10, "224Kbps", false},  {11, "256Kbps", false},  {12, "320Kbps", false},
    {13, "384Kbps", false},  {14, "448Kbps", false},  {15, "512Kbps", false},
    {16, "640Kbps", false},  {17, "768Kbps", false},  {18, "896Kbps", false},
    {19, "1024Kbps", false}, {20, "1280Kbps", false}, {21, "1536Kbps", false},
    {22, "1792Kbps", false}, {23, "2048Kbps", false}, {24, "3072Kbps", false},
    {25, "4096Kbps", false}, {26, "8192Kbps", false}, {27, "16384Kbps", false},
};

const ValueRow kProtocols[] = {
    {0, "TCP", false},
    {1, "UDP", false},
    {2, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "MCAST"), true},
    {5, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "RTP Over HTTP "), true},
};

const ValueRow kSourceStreamTypes[] = {
    {0, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Main Stream"), true},
    {1, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Sub Stream"), true},
};

const ValueRow kAdvancedStreamTypes[] = {
    {0, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Video"), true},
    {1, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Video & Audio"), true},
};

const ValueRow kBitrateTypes[] = {
    {0, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Variable"), true},
    {1, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Constant"), true},
};

const ValueRow kImageQualities[] = {
    {0, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Best"), true},
    {1, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "High"), true},
    {2, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Above Normal"), true},
    {3, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Normal"), true},
    {4, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Below Normal"), true},
    {5, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Low"), true},
};

// Codes are not in rate order: 13 shows "20" and 14 shows "15", so comparing codes numerically
// does not compare rates.
const ValueRow kFrameRates[] = {
    {0, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Full Frame"), true},
    {1, "1/16", false},
    {2, "1/8", false},
    {3, "1/4", false},
    {4, "1/2", false},
    {5, "1", false},
    {6, "2", false},
    {7, "4", false},
    {8, "6", false},
    {9, "8", false},
    {10, "10", false},
    {11, "12", false},
    {12, "16", false},
    {13, "20", false},
    {14, "15", false},
    {15, "18", false},
    {16, "22", false},
};

const ValueRow kFrameTypes[] = {{0, "BBP", false}, {1, "BP", false}, {2, "P", false}};

const ValueRow kAudioEncodeTypes[] = {
    {0, "G722.1", false}, {1, "G711_U", false}, {2, "G711_A", false},
    {6, "G726", false},   {7, "AAC", false},    {8, "MPEG2", false},
};

const ValueRow kComplexities[] = {
    {0, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Low"), true},
    {1, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "Middle"), true},
    {2, QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamValueTables", "High"), true},
};

// Untranslated rows are Latin-1 literals shown unchanged. The other rows go through the translator
// under kContext.
QString RowText(const ValueRow& row) {
  return row.bTranslated ? QCoreApplication::translate(kContext, row.szText)
                         : QString::fromLatin1(row.szText);
}

template <size_t N>
const ValueRow* FindRow(const ValueRow (&table)[N], int64_t llValue) {
  // Linear scan that returns the first row holding the value, or null, so callers can tell an
  // unknown code apart from a row.
  const auto it = std::find_if(std::begin(table), std::end(table),
                               [llValue](const ValueRow& row) { return row.llValue == llValue; });
  return it != std::end(table) ? it : nullptr;
}

template <size_t N>
QString TextOf(const ValueRow (&table)[N], int64_t llValue) {
  const ValueRow* pRow = FindRow(table, llValue);
  return pRow != nullptr ? RowText(*pRow) : QString();
}

// Returns a list holding only Auto (shown with AutoText, stored as llAutoValue) when setAutoKeys
// contains iKey, and an empty list otherwise. The builders start from this, so Auto, when present,
// always comes first.
ParamValueItems StartItems(const std::set<int>& setAutoKeys, int iKey, int64_t llAutoValue) {
  ParamValueItems vecItems;
  if (setAutoKeys.count(iKey) != 0) {
    vecItems.push_back({AutoText(), llAutoValue});
  }
  return vecItems;
}

template <size_t N>
ParamValueItems WholeTable(const ValueRow (&table)[N], const std::set<int>& setAutoKeys, int iKey,
                           int64_t llAutoValue) {
  ParamValueItems vecItems = StartItems(setAutoKeys, iKey, llAutoValue);
  for (const ValueRow& row : table) {
    vecItems.push_back({RowText(row), row.llValue});
  }
  return vecItems;
}

// The rows of |table| that |vecListed| holds, in the order of |vecOrder| (the table's order
// when null).
template <size_t N>
void AppendListed(ParamValueItems& vecItems, const ValueRow (&table)[N],
                  const std::vector<int>& vecListed, const std::vector<int>* pOrder = nullptr) {
  // With an order, items follow pOrder, and a listed value appears once per occurrence in pOrder.
  // Values with no table row are dropped. Without an order, each table row appears at most once,
  // in table order.
  if (pOrder != nullptr) {
    for (int iValue : *pOrder) {
      const ValueRow* pRow = FindRow(table, iValue);
      if (pRow != nullptr && std::count(vecListed.begin(), vecListed.end(), iValue) != 0) {
        vecItems.push_back({RowText(*pRow), pRow->llValue});
      }
    }
    return;
  }
  for (const ValueRow& row : table) {
    if (std::count(vecListed.begin(), vecListed.end(), row.llValue) != 0) {
      vecItems.push_back({RowText(row), row.llValue});
    }
  }
}

}  // namespace

QString AutoText() { return QCoreApplication::translate(kContext, "Auto"); }

QString FormatTypeText(int iValue) { return TextOf(kFormatTypes, iValue); }

QString VideoEncodeTypeText(int iValue) { return TextOf(kVideoEncodeTypes, iValue); }

// Example: 0x80000800 has bit 31 set, so its low 31 bits give "2048Kbps". Code 23 finds the
// "2048Kbps" row. A code with no row gives an empty text.
QString BitrateText(int64_t llValue) {
  // Only the low 32 bits count, so -2 and 0xFFFFFFFE are the same auto code.
  const uint32_t dwValue = static_cast<uint32_t>(llValue);
  // This is tested before the high bit because the auto value 0xFFFFFFFE also has bit 31 set and
  // would otherwise show as "2147483646Kbps".
  if (dwValue == static_cast<uint32_t>(kBitrateAutoValue)) {
    return AutoText();
  }
  if ((dwValue & 0x80000000u) != 0) {
    return QStringLiteral("%1Kbps").arg(dwValue & 0x7FFFFFFFu);
  }
  return TextOf(kBitrates, dwValue);
}

QString ResolutionText(const AbilityKit::AudioVideoCompressInfo* pCapability, int iValue) {
  // Auto is recognized before the capability is consulted, so it has a text even when the
  // capability is null.
  if (iValue == kResolutionAutoValue) {
    return AutoText();
  }
  // Resolution names come only from the capability, so every other code gives an empty text until
  // a capability holding that entry is given.
  const AbilityKit::ResolutionEntry* pEntry =
      pCapability != nullptr ? pCapability->FindResolution(iValue) : nullptr;
  return pEntry != nullptr ? QString::fromStdString(pEntry->strName) : QString();
}

QString ResolutionText(vorlan::ID idDevice, int iValue) {
  if (iValue == kResolutionAutoValue) {
    return AutoText();
  }
  // An unknown device ID gives an empty text. Otherwise the device's loaded capability is handed
  // to the pointer overload, which also accepts null.
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, idDevice)) {
    return QString();
  }
  return ResolutionText(srDevice->GetLoadedAudioVideoCompressInfo(), iValue);
}

QString ProtocolText(int iValue) { return TextOf(kProtocols, iValue); }
QString SourceStreamTypeText(int iValue) { return TextOf(kSourceStreamTypes, iValue); }
QString AdvancedStreamTypeText(int iValue) { return TextOf(kAdvancedStreamTypes, iValue); }
QString BitrateTypeText(int iValue) { return TextOf(kBitrateTypes, iValue); }
QString ImageQualityText(int iValue) { return TextOf(kImageQualities, iValue); }
QString FrameRateText(int64_t llValue) { return TextOf(kFrameRates, llValue); }
QString FrameTypeText(int iValue) { return TextOf(kFrameTypes, iValue); }
QString AudioEncodeTypeText(int iValue) { return TextOf(kAudioEncodeTypes, iValue); }
QString ComplexityText(int iValue) { return TextOf(kComplexities, iValue); }

ParamValueItems ResolutionItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                const std::set<int>& setAutoKeys) {
  ParamValueItems vecItems =
      StartItems(setAutoKeys, AbilityKit::kAutoResolution, kResolutionAutoValue);
  // Entries keep the capability's order. Until the resolution list is loaded, nothing beyond Auto
  // is offered.
  if (pCapability != nullptr && pCapability->Resolutions().bLoaded) {
    for (const AbilityKit::ResolutionEntry& entry : pCapability->Resolutions().vecValues) {
      vecItems.push_back({QString::fromStdString(entry.strName), entry.iValue});
    }
  }
  return vecItems;
}

ParamValueItems BitrateItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                             const std::set<int>& setAutoKeys, int* piMinSelf, int* piMaxSelf) {
  return BitrateItemsAt(pCapability, 0, setAutoKeys, piMinSelf, piMaxSelf);
}

ParamValueItems BitrateItemsAt(const AbilityKit::AudioVideoCompressInfo* pCapability,
                               int iResolution, const std::set<int>& setAutoKeys, int* piMinSelf,
                               int* piMaxSelf) {
  ParamValueItems vecItems = StartItems(setAutoKeys, AbilityKit::kAutoBitrate, kBitrateAutoValue);
  // Auto (255) has no entry of its own, so the entry of resolution 0 stands in for it. With no
  // capability or no such entry, the list holds Auto at most.
  const AbilityKit::ResolutionEntry* pEntry =
      pCapability != nullptr
          ? pCapability->FindResolution(iResolution == kResolutionAutoValue ? 0 : iResolution)
          : nullptr;
  if (pEntry == nullptr) {
    return vecItems;
  }
  for (int iValue : pEntry->vecBitrates) {
    // A negative entry marks that the device accepts a self-defined rate. It becomes the
    // self-define item (-1) and reports the entry's minimum and maximum. The out parameters are
    // written only here, so without a negative entry they keep the caller's values.
    if (iValue >= 0) {
      vecItems.push_back({BitrateText(iValue), iValue});
    } else {
      vecItems.push_back(
          {QCoreApplication::translate(kContext, "self-define"), kBitrateSelfDefineValue});
      if (piMinSelf != nullptr) {
        *piMinSelf = pEntry->iMinBitrate;
      }
      if (piMaxSelf != nullptr) {
        *piMaxSelf = pEntry->iMaxBitrate;
      }
    }
  }
  return vecItems;
}

ParamValueItems FormatTypeItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                const std::set<int>& setAutoKeys) {
  // Unlike the other capability-bound lists, a loaded but empty list also gives an empty result,
  // so no Auto-only list is produced.
  if (pCapability == nullptr || !pCapability->FormatTypes().bLoaded ||
      pCapability->FormatTypes().vecValues.empty()) {
    return {};
  }
  ParamValueItems vecItems =
      StartItems(setAutoKeys, AbilityKit::kAutoFormatType, kFormatTypeAutoValue);
  for (int iValue : pCapability->FormatTypes().vecValues) {
    // Codes outside 1 to 9 are dropped, so an Auto entry can come only from StartItems.
    if (iValue >= 1 && iValue <= 9) {
      vecItems.push_back({FormatTypeText(iValue), iValue});
    }
  }
  return vecItems;
}

ParamValueItems VideoEncodeTypeItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                     const std::set<int>& setAutoKeys) {
  if (pCapability == nullptr || !pCapability->VideoEncodeTypes().bLoaded) {
    return {};
  }
  ParamValueItems vecItems =
      StartItems(setAutoKeys, AbilityKit::kAutoVideoEncodeType, kVideoEncodeTypeAutoValue);
  // Items follow table order, not the capability's order. Listed codes with no row are dropped,
  // and so are duplicates in the capability's list.
  AppendListed(vecItems, kVideoEncodeTypes, pCapability->VideoEncodeTypes().vecValues);
  return vecItems;
}

// The empty key set means these fixed lists never start with Auto, so the key and auto value
// passed here are never used.
ParamValueItems ProtocolItems() { return WholeTable(kProtocols, {}, 0, 0); }
ParamValueItems SourceStreamTypeItems() { return WholeTable(kSourceStreamTypes, {}, 0, 0); }

ParamValueItems AdvancedStreamTypeItems(const std::set<int>& setAutoKeys) {
  return WholeTable(kAdvancedStreamTypes, setAutoKeys, AbilityKit::kAutoStreamType,
                    kAdvancedByteAutoValue);
}

ParamValueItems BitrateTypeItems(const std::set<int>& setAutoKeys) {
  return WholeTable(kBitrateTypes, setAutoKeys, AbilityKit::kAutoBitrateType,
                    kAdvancedByteAutoValue);
}

ParamValueItems ImageQualityItems(const std::set<int>& setAutoKeys) {
  return WholeTable(kImageQualities, setAutoKeys, AbilityKit::kAutoImageQuality,
                    kAdvancedByteAutoValue);
}

ParamValueItems IFrameIntervalItems(const std::set<int>& setAutoKeys) {
  ParamValueItems vecItems =
      StartItems(setAutoKeys, AbilityKit::kAutoIFrameInterval, kIFrameIntervalAutoValue);
  // Only Auto and self-define are offered, because there is no fixed interval table. The -1 marks
  // a value the user enters directly.
  vecItems.push_back({QCoreApplication::translate(kContext, "self-define"), -1});
  return vecItems;
}

ParamValueItems FrameRateItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                               int iResolution, const std::set<int>& setAutoKeys) {
  ParamValueItems vecItems =
      StartItems(setAutoKeys, AbilityKit::kAutoFrameRate, kFrameRateAutoValue);
  const AbilityKit::ResolutionEntry* pEntry =
      pCapability != nullptr
          ? pCapability->FindResolution(iResolution == kResolutionAutoValue ? 0 : iResolution)
          : nullptr;
  if (pEntry != nullptr) {
    for (int iValue : pEntry->vecFrameRates) {
      // Codes without a row in kFrameRates are skipped, unlike bitrates, where every entry becomes
      // an item.
      if (const ValueRow* pRow = FindRow(kFrameRates, iValue)) {
        vecItems.push_back({RowText(*pRow), iValue});
      }
    }
  }
  return vecItems;
}

ParamValueItems FrameTypeItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                               const std::set<int>& setAutoKeys) {
  if (pCapability == nullptr || !pCapability->FrameTypes().bLoaded) {
    return {};
  }
  ParamValueItems vecItems =
      StartItems(setAutoKeys, AbilityKit::kAutoFrameType, kAdvancedByteAutoValue);
  // In the order of the capability's list.
  AppendListed(vecItems, kFrameTypes, pCapability->FrameTypes().vecValues,
               &pCapability->FrameTypes().vecValues);
  return vecItems;
}

ParamValueItems AudioEncodeTypeItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                     const std::set<int>& setAutoKeys) {
  if (pCapability == nullptr || !pCapability->AudioEncodeTypes().bLoaded) {
    return {};
  }
  ParamValueItems vecItems =
      StartItems(setAutoKeys, AbilityKit::kAutoAudioEncodeType, kAdvancedByteAutoValue);
  // Items follow table order, and listed codes with no row are dropped. The complexity list below
  // is built the same way.
  AppendListed(vecItems, kAudioEncodeTypes, pCapability->AudioEncodeTypes().vecValues);
  return vecItems;
}

ParamValueItems ComplexityItems(const AbilityKit::AudioVideoCompressInfo* pCapability,
                                const std::set<int>& setAutoKeys) {
  if (pCapability == nullptr || !pCapability->Complexities().bLoaded) {
    return {};
  }
  ParamValueItems vecItems =
      StartItems(setAutoKeys, AbilityKit::kAutoComplexity, kAdvancedByteAutoValue);
  AppendListed(vecItems, kComplexities, pCapability->Complexities().vecValues);
  return vecItems;
}

}  // namespace TranscoderDevicePlugin
