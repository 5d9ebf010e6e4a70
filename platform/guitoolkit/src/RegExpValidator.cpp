#include <VorlanGUIToolkit/RegExpValidator.h>
#include <VorlanGUIToolkit/TextCodec.h>

namespace VorlanGUIToolkit {

namespace {

// The characters of each kind, as many as the kind allows, or any number when a byte width
// caps the length.
QRegExp PatternOfKind(int iKind, bool bByteWidth) {
  const auto pattern = [bByteWidth](const char* szCharacters, int iMaxCharacters) {
    const QString strCount =
        bByteWidth ? QStringLiteral("*") : QStringLiteral("{0,%1}").arg(iMaxCharacters);
    return QRegExp(QLatin1String(szCharacters) + strCount);
  };
  switch (iKind) {
    case CRegExpValidator::KIND_NAME:
      // C0 and C1 controls, DEL and the unsafe characters.
      return pattern("[^\\x0000-\\x001f\\x007f-\\x009f'\"\\\\<>|]", 32);
    case CRegExpValidator::KIND_IP_ADDRESS:
      return pattern("[0-9A-Fa-f.:]", 39);
    case CRegExpValidator::KIND_DEVICE_SERIAL:
      return pattern("[0-9A-Za-z._-]", 48);
    case CRegExpValidator::KIND_ADDRESS:
      return pattern("[0-9A-Za-z.:-]", 64);
    default:
      return QRegExp(QStringLiteral(".*"));
  }
}

}  // namespace

CRegExpValidator::CRegExpValidator(int iKind, QObject* pParent)
    : QRegExpValidator(PatternOfKind(iKind, false), pParent), m_iKind(iKind) {}

CRegExpValidator::CRegExpValidator(int iKind, int iMaxBytes, QObject* pParent)
    : QRegExpValidator(PatternOfKind(iKind, iMaxBytes > 0), pParent),
      m_iKind(iKind),
      m_iMaxBytes(iMaxBytes) {}

QValidator::State CRegExpValidator::validate(QString& strInput, int& iPos) const {
  if (m_iMaxBytes > 0 && ConvertFromUnicode(strInput).size() > static_cast<size_t>(m_iMaxBytes)) {
    strInput = ConvertToUnicode(ConvertFromUnicodeCut(strInput, static_cast<size_t>(m_iMaxBytes)));
    iPos = qMin(iPos, strInput.size());
  }
  return QRegExpValidator::validate(strInput, iPos);
}

}  // namespace VorlanGUIToolkit
