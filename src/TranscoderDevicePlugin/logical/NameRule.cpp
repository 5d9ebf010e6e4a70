/*
 * Flags control characters and direction-formatting code points in a name, and writes them out as
 * escapes; both checks first decode the text to UCS-4 code points.
 */
#include "NameRule.h"

#include <QVector>

namespace TranscoderDevicePlugin {

bool IsUnsafeNameCharacter(uint uCodePoint) {
  return uCodePoint < 0x20 || (uCodePoint >= 0x7F && uCodePoint <= 0x9F) ||
         (uCodePoint >= 0x202A && uCodePoint <= 0x202E) ||
         (uCodePoint >= 0x2066 && uCodePoint <= 0x2069);
}

bool HasUnsafeNameCharacter(const QString& strText) {
  for (const uint uCodePoint : strText.toUcs4()) {
    if (IsUnsafeNameCharacter(uCodePoint)) {
      return true;
    }
  }
  return false;
}

bool HasUnsafeNameCharacter(const std::string& strText) {
  return HasUnsafeNameCharacter(
      QString::fromUtf8(strText.data(), static_cast<int>(strText.size())));
}

QString EscapedName(const QString& strText) {
  // Text with nothing to escape is returned as it is, without building a copy.
  if (!HasUnsafeNameCharacter(strText)) {
    return strText;
  }
  QString strOut;
  for (const uint uCodePoint : strText.toUcs4()) {
    if (IsUnsafeNameCharacter(uCodePoint)) {
      strOut += QStringLiteral("\\u%1").arg(uCodePoint, 4, 16, QLatin1Char('0'));
    } else {
      strOut += QString::fromUcs4(&uCodePoint, 1);
    }
  }
  return strOut;
}

}  // namespace TranscoderDevicePlugin
