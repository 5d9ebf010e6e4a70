/*
 * Converts between std::string bytes and QString with a given codec, or UTF-8 when none is given.
 * Cuts text to a byte limit without splitting a character.
 */
#include <VorlanGUIToolkit/TextCodec.h>

#include <QByteArray>
#include <QTextCodec>

namespace VorlanGUIToolkit {

QString ConvertToUnicode(const std::string& strText, QTextCodec* pCodec) {
  // Straight from the bytes: a table fill converts thousands of names.
  const int iSize = static_cast<int>(strText.size());
  return pCodec != nullptr ? pCodec->toUnicode(strText.data(), iSize)
                           : QString::fromUtf8(strText.data(), iSize);
}

std::string ConvertFromUnicode(const QString& strText, QTextCodec* pCodec) {
  const QByteArray baText = pCodec != nullptr ? pCodec->fromUnicode(strText) : strText.toUtf8();
  return std::string(baText.constData(), static_cast<size_t>(baText.size()));
}

std::string ConvertFromUnicodeCut(const QString& strText, size_t nMaxBytes, QTextCodec* pCodec) {
  std::string strWhole = ConvertFromUnicode(strText, pCodec);
  if (strWhole.size() <= nMaxBytes) {
    return strWhole;
  }
  std::string strCut;
  // Builds the cut one character at a time, keeping a surrogate pair together, and stops at the
  // first character that would overflow; e.g. a limit of 5 with UTF-8 "aé€" (1, 2 and 3 bytes)
  // keeps "aé", 3 bytes.
  for (int i = 0; i < strText.size();) {
    const int iLength = strText.at(i).isHighSurrogate() && i + 1 < strText.size() ? 2 : 1;
    const std::string strChar = ConvertFromUnicode(strText.mid(i, iLength), pCodec);
    if (strCut.size() + strChar.size() > nMaxBytes) {
      break;
    }
    strCut += strChar;
    i += iLength;
  }
  return strCut;
}

}  // namespace VorlanGUIToolkit
