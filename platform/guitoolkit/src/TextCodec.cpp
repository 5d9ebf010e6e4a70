#include <VorlanGUIToolkit/TextCodec.h>

#include <QByteArray>
#include <QTextCodec>

namespace VorlanGUIToolkit {

QString ConvertToUnicode(const std::string& strText, QTextCodec* pCodec) {
  const QByteArray baText(strText.data(), static_cast<int>(strText.size()));
  return pCodec != nullptr ? pCodec->toUnicode(baText) : QString::fromUtf8(baText);
}

std::string ConvertFromUnicode(const QString& strText, QTextCodec* pCodec) {
  const QByteArray baText = pCodec != nullptr ? pCodec->fromUnicode(strText) : strText.toUtf8();
  return std::string(baText.constData(), static_cast<size_t>(baText.size()));
}

}  // namespace VorlanGUIToolkit
