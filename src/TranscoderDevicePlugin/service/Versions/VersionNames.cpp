/*
 * Builds and parses the file names of the version store and the folder name of a serial number.
 * ParseVersionFileName accepts a name only when three things hold: the pattern matches, the parts
 * agree with each other, and Text() writes the name back byte for byte. So each version number has
 * one spelling.
 */
#include "VersionNames.h"

#include <QRegularExpression>
#include <climits>

namespace TranscoderDevicePlugin {
namespace {

const QRegularExpression& NamePattern() {
  // Captures: 1 the "base-" prefix, 2 the number, 3 the stamp, 4 the base of a delta, 5 the form.
  // The pattern is built once and shared by every call.
  static const QRegularExpression kName(QStringLiteral(
      "^(base-)?v(\\d{6,10})-(\\d{8}T\\d{6}Z)(?:-on(\\d{6,10}))?\\.(json|json\\.gz|delta\\.gz)$"));
  return kName;
}

// 1 to INT_MAX, else 0.
int NumberOf(const QString& strDigits) {
  bool bOk = false;
  const qlonglong llNumber = strDigits.toLongLong(&bOk);
  // Ten digits may exceed INT_MAX. Such a number, like zero, gives 0, which the parser refuses.
  return bOk && llNumber >= 1 && llNumber <= INT_MAX ? static_cast<int>(llNumber) : 0;
}

QString NumberText(int iNumber) {
  // At least six digits, zero-padded: 42 gives 000042, and 1234567 stays as it is.
  return QStringLiteral("%1").arg(iNumber, 6, 10, QLatin1Char('0'));
}

bool IsPlainByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
         c == '-' || c == '_';
}

}  // namespace

QString VersionFileName::Created() const {
  // Fixed offsets into yyyyMMddTHHmmssZ: 0 year, 4 month, 6 day, 9 hour (offset 8 is the T), 11
  // minutes, 13 seconds.
  return QStringLiteral("%1-%2-%3T%4:%5:%6Z")
      .arg(strStamp.mid(0, 4), strStamp.mid(4, 2), strStamp.mid(6, 2), strStamp.mid(9, 2),
           strStamp.mid(11, 2), strStamp.mid(13, 2));
}

QString VersionFileName::Text() const {
  QString strName = (bKeptBase ? QStringLiteral("base-v") : QStringLiteral("v")) +
                    NumberText(iNumber) + '-' + strStamp;
  switch (eForm) {
    case kBackupFile:
      return strName + QStringLiteral(".json");
    case kFull:
      return strName + QStringLiteral(".json.gz");
    case kDelta:
      break;
  }
  return strName + QStringLiteral("-on") + NumberText(iBase) + QStringLiteral(".delta.gz");
}

bool ParseVersionFileName(const QString& strName, VersionFileName& name) {
  const QRegularExpressionMatch match = NamePattern().match(strName);
  if (!match.hasMatch()) {
    return false;
  }
  VersionFileName parsed;
  parsed.bKeptBase = !match.captured(1).isEmpty();
  parsed.iNumber = NumberOf(match.captured(2));
  parsed.strStamp = match.captured(3);
  const QString strForm = match.captured(5);
  parsed.eForm = strForm == QLatin1String("json")      ? VersionFileName::kBackupFile
                 : strForm == QLatin1String("json.gz") ? VersionFileName::kFull
                                                       : VersionFileName::kDelta;
  const bool bOn = !match.captured(4).isEmpty();
  parsed.iBase = bOn ? NumberOf(match.captured(4)) : 0;
  // A delta names its base, a full version none; a kept base is a full one; every number
  // written as the store writes it (one file per number, however many zeros lead).
  if (parsed.iNumber == 0 || bOn != (parsed.eForm == VersionFileName::kDelta) ||
      (bOn && (parsed.iBase == 0 || parsed.iBase >= parsed.iNumber)) ||
      (parsed.bKeptBase && !parsed.IsFull()) || parsed.Text() != strName) {
    // A seven-digit v0000042-... is refused because Text() writes v000042-..., and a base-...
    // .delta.gz is refused because a kept base must be full. The caller's name is left untouched.
    return false;
  }
  name = parsed;
  return true;
}

QString VersionFolderName(const std::string& strSerial) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string strName;
  strName.reserve(strSerial.size());
  // '%' is not a plain byte, so it becomes %25 and an escaped name can be read back as only one
  // serial number; for example, "A B" gives A%20B.
  for (const char c : strSerial) {
    const auto by = static_cast<unsigned char>(c);
    if (IsPlainByte(by)) {
      strName += c;
    } else {
      strName += '%';
      strName += kHex[by >> 4];
      strName += kHex[by & 0x0F];
    }
  }
  // A name of dots only becomes all %2E, so ".." gives %2E%2E; an empty serial stays empty.
  if (!strName.empty() && strName.find_first_not_of('.') == std::string::npos) {
    std::string strDots;
    for (size_t i = 0; i < strName.size(); ++i) {
      strDots += "%2E";
    }
    strName = strDots;
  }
  return QString::fromLatin1(strName.data(), static_cast<int>(strName.size()));
}

}  // namespace TranscoderDevicePlugin
