/*
 * Compares two device backups stream by stream. Streams are matched by stream ID, and missing ones
 * become removed or added entries. Matched ones go through CRecordComparison, which reports each
 * differing field of the source and parameter records by its field table and gathers all bytes
 * that no table names into one hex "extra" entry. Credentials are zeroed on both sides first.
 * DifferencesFingerprint and DifferenceLine turn the resulting list into a hash and into
 * tab-separated lines.
 */
#include "ConfigDiff.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "logical/NameRule.h"
#include "service/Backup/BackupFields.h"

namespace TranscoderDevicePlugin {
namespace {

// The source type byte decides which layout and credential tables apply to the rest of a
// StreamSource.
constexpr size_t kSourceTypeOffset = offsetof(StreamSourceDirect, bySourceType);

std::string FieldValue(const uint8_t* pRecord, const RecordField& field) {
  const uint8_t* pField = pRecord + field.nOffset;
  if (field.eKind == FieldKind::kText) {
    // Text stops at the first NUL or after nWidth bytes, whichever comes first.
    return std::string(reinterpret_cast<const char*>(pField),
                       strnlen(reinterpret_cast<const char*>(pField), field.nWidth));
  }
  uint64_t ullValue = 0;
  // Read little-endian, from the highest byte down; for example, bytes 34 12 of a 2-byte field
  // give 0x1234, that is 4660.
  for (size_t i = field.nWidth; i-- > 0;) {
    ullValue = (ullValue << 8) | pField[i];
  }
  return std::to_string(ullValue);
}

// Marks the bytes of |table| in |vecNamed|.
void MarkNamed(const FieldTable& table, std::vector<bool>& vecNamed) {
  for (size_t i = 0; i < table.nCount; ++i) {
    const RecordField& field = table.pFields[i];
    // Bounded by the record size, so a field running past it marks only the bytes inside.
    for (size_t n = 0; n < field.nWidth && field.nOffset + n < vecNamed.size(); ++n) {
      vecNamed[field.nOffset + n] = true;
    }
  }
}

class CRecordComparison {
 public:
  CRecordComparison(const std::string& strStreamID, std::vector<ConfigDifference>& vecOut)
      : m_strStreamID(strStreamID), m_vecOut(vecOut) {}

  // Every field of |tables| that differs, then the bytes that no field of them names.
  void Compare(const char* pszRecord, const uint8_t* pVersion, const uint8_t* pDevice, size_t nSize,
               const std::vector<FieldTable>& vecTables, bool bExtra = true) {
    // Equal records produce nothing, and no field table is consulted.
    if (std::memcmp(pVersion, pDevice, nSize) == 0) {
      return;
    }
    // One flag per byte of the record, set for each byte some table names; the remaining bytes
    // feed the extra entry.
    std::vector<bool> vecNamed(nSize, false);
    for (const FieldTable& table : vecTables) {
      MarkNamed(table, vecNamed);
      for (size_t i = 0; i < table.nCount; ++i) {
        const RecordField& field = table.pFields[i];
        // Fields are compared on their raw bytes, and their two values are only formatted when
        // they differ.
        if (std::memcmp(pVersion + field.nOffset, pDevice + field.nOffset, field.nWidth) != 0) {
          Add(std::string(pszRecord) + '.' + field.szName, FieldValue(pVersion, field),
              FieldValue(pDevice, field));
        }
      }
    }
    if (!bExtra) {
      return;
    }
    QByteArray baVersion;
    QByteArray baDevice;
    // The unnamed bytes are gathered in order on both sides, so a single extra entry shows all of
    // them, and it is added only when they differ.
    for (size_t i = 0; i < nSize; ++i) {
      if (!vecNamed[i]) {
        baVersion.append(static_cast<char>(pVersion[i]));
        baDevice.append(static_cast<char>(pDevice[i]));
      }
    }
    if (baVersion != baDevice) {
      Add(std::string(pszRecord) + ".extra", baVersion.toHex().toStdString(),
          baDevice.toHex().toStdString());
    }
  }

 private:
  void Add(std::string strField, std::string strVersion, std::string strDevice) {
    ConfigDifference difference;
    difference.eKind = ConfigDifference::kChanged;
    difference.strStreamID = m_strStreamID;
    difference.strField = std::move(strField);
    difference.strVersionValue = std::move(strVersion);
    difference.strDeviceValue = std::move(strDevice);
    m_vecOut.push_back(std::move(difference));
  }

  // A reference: the comparison must not outlive the stream ID or the output list it was built on.
  const std::string& m_strStreamID;
  std::vector<ConfigDifference>& m_vecOut;
};

void CompareStreams(const StreamBackup& version, const StreamBackup& device,
                    std::vector<ConfigDifference>& vecOut) {
  CRecordComparison comparison(version.strStreamID, vecOut);
  // Zeroed on both sides before comparing, so credential bytes are always equal; their table is
  // still passed below, only to count them as named and keep them out of extra.
  const StreamSource struVersion = WithoutCredentials(version.struSource);
  const StreamSource struDevice = WithoutCredentials(device.struSource);
  const auto* pVersion = reinterpret_cast<const uint8_t*>(&struVersion);
  const auto* pDevice = reinterpret_cast<const uint8_t*>(&struDevice);
  const uint8_t byVersionType = pVersion[kSourceTypeOffset];
  // Chosen by the version's type byte; when the types match, both records share one layout.
  if (byVersionType == pDevice[kSourceTypeOffset]) {
    comparison.Compare("source", pVersion, pDevice, sizeof(StreamSource),
                       {SourceHeadFields(), SourceLayoutFields(byVersionType),
                        SourceCredentialFields(byVersionType)});
  } else {
    // Another layout: the rest of the record means another thing on each side, and the
    // source type names the change.
    comparison.Compare("source", pVersion, pDevice, sizeof(StreamSource), {SourceHeadFields()},
                       false);
  }
  // The parameter record has a single layout, so it is always compared in full, with its extra
  // bytes.
  comparison.Compare("params", reinterpret_cast<const uint8_t*>(&version.struParams),
                     reinterpret_cast<const uint8_t*>(&device.struParams), sizeof(TranscodeParams),
                     {ParamsFields()});
}

}  // namespace

StreamSource WithoutCredentials(const StreamSource& struSource) {
  StreamSource struOut = struSource;
  auto* pBytes = reinterpret_cast<uint8_t*>(&struOut);
  // Which fields hold credentials depends on the record's own source type byte.
  const FieldTable credentials = SourceCredentialFields(pBytes[kSourceTypeOffset]);
  for (size_t i = 0; i < credentials.nCount; ++i) {
    std::memset(pBytes + credentials.pFields[i].nOffset, 0, credentials.pFields[i].nWidth);
  }
  return struOut;
}

std::vector<ConfigDifference> CompareConfigurations(const DeviceBackup& version,
                                                    const DeviceBackup& device) {
  // If the device lists a stream ID twice, emplace keeps its first entry.
  std::unordered_map<std::string, const StreamBackup*> mapDevice;
  mapDevice.reserve(device.vecStreams.size());
  for (const StreamBackup& stream : device.vecStreams) {
    mapDevice.emplace(stream.strStreamID, &stream);
  }
  std::vector<ConfigDifference> vecOut;
  // Only membership matters here; a stream ID listed twice in the version is compared twice but
  // counted once.
  std::unordered_map<std::string, bool> mapInVersion;
  mapInVersion.reserve(version.vecStreams.size());
  for (const StreamBackup& stream : version.vecStreams) {
    mapInVersion.emplace(stream.strStreamID, true);
    const auto it = mapDevice.find(stream.strStreamID);
    if (it == mapDevice.end()) {
      ConfigDifference difference;
      difference.eKind = ConfigDifference::kRemoved;
      difference.strStreamID = stream.strStreamID;
      vecOut.push_back(std::move(difference));
      continue;
    }
    CompareStreams(stream, *it->second, vecOut);
  }
  for (const StreamBackup& stream : device.vecStreams) {
    if (mapInVersion.count(stream.strStreamID) == 0) {
      ConfigDifference difference;
      difference.eKind = ConfigDifference::kAdded;
      difference.strStreamID = stream.strStreamID;
      vecOut.push_back(std::move(difference));
    }
  }
  return vecOut;
}

size_t DifferencesFingerprint(const std::vector<ConfigDifference>& vecDifferences) {
  std::hash<std::string> hash;
  // Seeded with the list's length and mixed entry by entry, so the order counts as well as the
  // content.
  size_t nSeed = vecDifferences.size();
  auto combine = [&nSeed](size_t nValue) {
    nSeed ^= nValue + 0x9e3779b97f4a7c15ULL + (nSeed << 6) + (nSeed >> 2);
  };
  for (const ConfigDifference& difference : vecDifferences) {
    combine(static_cast<size_t>(difference.eKind));
    combine(hash(difference.strStreamID));
    combine(hash(difference.strField));
    combine(hash(difference.strDeviceValue));
  }
  return nSeed;
}

const char* DifferenceWord(ConfigDifference::Kind eKind) {
  // Values outside the three kinds fall through to "changed", as kChanged does.
  switch (eKind) {
    case ConfigDifference::kAdded:
      return "added";
    case ConfigDifference::kRemoved:
      return "removed";
    case ConfigDifference::kChanged:
      break;
  }
  return "changed";
}

std::string DifferenceLine(const ConfigDifference& difference) {
  std::string strLine = std::string(DifferenceWord(difference.eKind)) + '\t' +
                        EscapedName(QString::fromStdString(difference.strStreamID)).toStdString();
  if (difference.eKind == ConfigDifference::kChanged) {
    // The field name is written as it stands; the stream ID and both values go through
    // EscapedName.
    strLine += '\t' + difference.strField + '\t' +
               EscapedName(QString::fromStdString(difference.strVersionValue)).toStdString() +
               '\t' + EscapedName(QString::fromStdString(difference.strDeviceValue)).toStdString();
  }
  return strLine;
}

}  // namespace TranscoderDevicePlugin
