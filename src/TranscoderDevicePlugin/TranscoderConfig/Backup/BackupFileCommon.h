#pragma once
// What the encoder and the decoder of the backup file share: the format's fixed texts, the
// associated texts of the sealed credentials, Base64 and the record coverage.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "BackupFields.h"

namespace TranscoderDevicePlugin {
namespace details {

// The value of the file's "format" member.
QString FormatName();
extern const char* const kKeyCheckContext;
// Why a stream ID is refused (the rule is IsValidStreamID's).
QString StreamIDRuleText();

// The associated text that binds a stream's sealed credentials to its stream ID.
std::string StreamContext(const std::string& strStreamID);
QByteArray ToBase64(const std::vector<uint8_t>& vecBytes);
// False for a text (its characters as 8-bit bytes) that is not Base64.
bool FromBase64(const QByteArray& baText, std::vector<uint8_t>& vecOut);
// The value of a hexadecimal digit (either case), -1 for any other character.
int HexDigitValue(char c);
// The name of the list of a record's bytes that no field names.
extern const char* const kExtraName;
// A member of a record's object in the file: a field, or the extra bytes (pField null).
struct RecordMember {
  const char* szName;
  const RecordField* pField;
};
// The members of an object holding the fields of |tables| and the extra bytes, in the order
// of the file (by name, the order QJsonObject kept); a name in two tables is there once.
std::vector<RecordMember> RecordMembers(std::initializer_list<FieldTable> tables);
// Marks the bytes of |table|'s fields in |pCovered| (one flag a record byte).
void MarkCovered(const FieldTable& table, bool* pCovered);

}  // namespace details
}  // namespace TranscoderDevicePlugin
