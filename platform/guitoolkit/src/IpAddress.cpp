/*
 * Checks textual addresses: dotted IPv4 with an optional packed value, IPv6 with at most one "::"
 * and an optional dotted IPv4 tail, and IPv4 subnet masks; IPToFullString zero-pads IPv4 parts to
 * three digits.
 */
#include <VorlanGUIToolkit/IpAddress.h>

#include <QStringList>

namespace VorlanGUIToolkit {

namespace {

// Only ASCII digits count; other scripts' digits are refused.
bool IsAsciiDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

bool IsHexDigit(QChar ch) {
  return IsAsciiDigit(ch) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('f')) ||
         (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'));
}

// Number of 16-bit groups in a colon-separated run ("" = 0), or -1 when one is malformed.
// The last group of the whole address may be a dotted IPv4 tail worth two groups.
int CountGroups(const QString& strRun, bool bTailAllowed) {
  if (strRun.isEmpty()) {
    return 0;
  }
  const QStringList listGroups = strRun.split(QLatin1Char(':'));
  int iCount = 0;
  for (int i = 0; i < listGroups.size(); ++i) {
    const QString& strGroup = listGroups.at(i);
    // Only the last group of a run that ends the address may be dotted.
    if (bTailAllowed && i == listGroups.size() - 1 && strGroup.contains(QLatin1Char('.'))) {
      if (!ParseIp4(strGroup)) {
        return -1;
      }
      iCount += 2;
      continue;
    }
    // A group is 1 to 4 hex digits; an empty group here comes from a single stray colon.
    if (strGroup.isEmpty() || strGroup.size() > 4) {
      return -1;
    }
    for (QChar ch : strGroup) {
      if (!IsHexDigit(ch)) {
        return -1;
      }
    }
    ++iCount;
  }
  return iCount;
}

}  // namespace

bool ParseIp4(const QString& strIp, quint32* puAddress) {
  const QStringList listParts = strIp.split(QLatin1Char('.'));
  if (listParts.size() != 4) {
    return false;
  }
  quint32 uAddress = 0;
  for (const QString& strPart : listParts) {
    // Each part has 1 to 3 ASCII digits and a value of at most 255; leading zeros pass, so "010"
    // is 10.
    if (strPart.isEmpty() || strPart.size() > 3) {
      return false;
    }
    int iValue = 0;
    for (QChar ch : strPart) {
      if (!IsAsciiDigit(ch)) {
        return false;
      }
      iValue = iValue * 10 + (ch.unicode() - '0');
    }
    if (iValue > 255) {
      return false;
    }
    uAddress = (uAddress << 8) | static_cast<quint32>(iValue);
  }
  if (puAddress != nullptr) {
    *puAddress = uAddress;
  }
  return true;
}

bool ParseIpv6(const QString& strIp) {
  const QString strDouble = QStringLiteral("::");
  const int iDouble = strIp.indexOf(strDouble);
  if (iDouble < 0) {
    // Without "::" there must be exactly eight groups, a dotted tail counting as two.
    return CountGroups(strIp, true) == 8;
  }
  // Searching again from one past the first "::" also catches ":::", whose last two colons form
  // another "::".
  if (strIp.indexOf(strDouble, iDouble + 1) >= 0) {
    return false;  // a second "::", or ":::"
  }
  const QString strHead = strIp.left(iDouble);
  const QString strTail = strIp.mid(iDouble + 2);
  const int iHead = CountGroups(strHead, false);
  const int iTail = CountGroups(strTail, true);
  // "::" stands for at least one zero group, so at most seven may be written. Example: "a::1"
  // gives 1 + 1 = 2; "::" alone gives 0 and passes.
  return iHead >= 0 && iTail >= 0 && iHead + iTail <= 7;
}

bool IsNetMask(const QString& strMask) {
  quint32 uMask = 0;
  // A zero mask is refused.
  if (!ParseIp4(strMask, &uMask) || uMask == 0) {
    return false;
  }
  // Contiguous ones from the top: the inverted mask plus one is a power of two.
  const quint32 uHost = ~uMask;
  return (uHost & (uHost + 1U)) == 0;
}

QString IPToFullString(const QString& strIp) {
  if (!ParseIp4(strIp)) {
    return strIp;
  }
  QStringList listParts = strIp.split(QLatin1Char('.'));
  for (QString& strPart : listParts) {
    strPart = strPart.rightJustified(3, QLatin1Char('0'));
  }
  return listParts.join(QLatin1Char('.'));
}

}  // namespace VorlanGUIToolkit
