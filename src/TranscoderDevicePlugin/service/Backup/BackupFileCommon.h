#pragma once
// What the encoder and the decoder of the backup file share: the format's fixed texts, the
// associated texts of the sealed credentials, Base64 and the record coverage.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <cstddef>
#include <cstdint>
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
// False for a value that is not Base64 text.
bool FromBase64(const QJsonValue& value, std::vector<uint8_t>& vecOut);
// Marks the bytes of |table|'s fields in |vecCovered|.
void MarkCovered(const FieldTable& table, std::vector<bool>& vecCovered);

}  // namespace details
}  // namespace TranscoderDevicePlugin
