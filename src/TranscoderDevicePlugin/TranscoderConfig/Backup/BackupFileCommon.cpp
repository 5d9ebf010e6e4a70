/*
 * Shared helpers of the backup file format: the format name and key-check context strings, message
 * texts, and Base64 and hex-digit conversion. RecordMembers merges field tables into one
 * name-sorted member list that also holds an "extra" entry. MarkCovered flags the bytes of a
 * record that the fields cover.
 */
#include "BackupFileCommon.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "logical/StreamIDRule.h"

namespace TranscoderDevicePlugin {
namespace details {

QString FormatName() { return QStringLiteral("vorlan-transcoder-backup"); }
const char* const kKeyCheckContext = "vorlan-transcoder-backup key check";

QString StreamIDRuleText() {
  return QCoreApplication::translate("CBackupFile",
                                     "not a stream ID the device takes (1 to %1 characters of "
                                     "0-9, a-z and A-Z)")
      .arg(kStreamIDMaxLength);
}

std::string StreamContext(const std::string& strStreamID) { return "stream " + strStreamID; }

QByteArray ToBase64(const std::vector<uint8_t>& vecBytes) {
  return QByteArray(reinterpret_cast<const char*>(vecBytes.data()),
                    static_cast<int>(vecBytes.size()))
      .toBase64();
}

bool FromBase64(const QByteArray& baText, std::vector<uint8_t>& vecOut) {
  const auto result =
      QByteArray::fromBase64Encoding(baText, QByteArray::AbortOnBase64DecodingErrors);
  // AbortOnBase64DecodingErrors makes any character outside the alphabet fail the decode instead
  // of being skipped, and vecOut is then left unchanged.
  if (!result) {
    return false;
  }
  vecOut.assign(result.decoded.begin(), result.decoded.end());
  return true;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  // -1 marks a character that is not a hex digit, for example 'g' or a space.
  return -1;
}

const char* const kExtraName = "extra";

std::vector<RecordMember> RecordMembers(std::initializer_list<FieldTable> tables) {
  // The extra member has no field; its null pointer tells it apart from real fields.
  std::vector<RecordMember> vecMembers{{kExtraName, nullptr}};
  for (const FieldTable& table : tables) {
    for (size_t i = 0; i < table.nCount; ++i) {
      vecMembers.push_back({table.pFields[i].szName, &table.pFields[i]});
    }
  }
  const auto ByName = [](const RecordMember& a, const RecordMember& b) {
    return std::strcmp(a.szName, b.szName) < 0;
  };
  // The stable sort keeps the earliest entry first among equal names, and unique keeps only that
  // one. For example, a field named like a field of an earlier table is dropped, and a field named
  // "extra" gives way to the extra member.
  std::stable_sort(vecMembers.begin(), vecMembers.end(), ByName);
  vecMembers.erase(std::unique(vecMembers.begin(), vecMembers.end(),
                               [](const RecordMember& a, const RecordMember& b) {
                                 return std::strcmp(a.szName, b.szName) == 0;
                               }),
                   vecMembers.end());
  return vecMembers;
}

void MarkCovered(const FieldTable& table, bool* pCovered) {
  for (size_t i = 0; i < table.nCount; ++i) {
    // Each field sets nWidth flags starting at its byte offset, so pCovered must hold at least as
    // many flags as the record has bytes.
    std::fill_n(pCovered + table.pFields[i].nOffset, table.pFields[i].nWidth, true);
  }
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
