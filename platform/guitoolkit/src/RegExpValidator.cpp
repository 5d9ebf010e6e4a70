#include <VorlanGUIToolkit/RegExpValidator.h>

namespace VorlanGUIToolkit {

namespace {

QRegExp PatternOfKind(int iKind) {
  switch (iKind) {
    case CRegExpValidator::KIND_NAME:
      // C0 and C1 controls, DEL and the unsafe characters.
      return QRegExp(QStringLiteral("[^\\x0000-\\x001f\\x007f-\\x009f'\"\\\\<>|]{0,32}"));
    case CRegExpValidator::KIND_IP_ADDRESS:
      return QRegExp(QStringLiteral("[0-9A-Fa-f.:]{0,39}"));
    case CRegExpValidator::KIND_DEVICE_SERIAL:
      return QRegExp(QStringLiteral("[0-9A-Za-z._-]{0,48}"));
    case CRegExpValidator::KIND_ADDRESS:
      return QRegExp(QStringLiteral("[0-9A-Za-z.:-]{0,64}"));
    default:
      return QRegExp(QStringLiteral(".*"));
  }
}

}  // namespace

CRegExpValidator::CRegExpValidator(int iKind, QObject* pParent)
    : QRegExpValidator(PatternOfKind(iKind), pParent), m_iKind(iKind) {}

}  // namespace VorlanGUIToolkit
