#pragma once
// Input rules of the host's text fields, chosen by a kind number. Every kind also caps the
// length; an empty text is Acceptable (callers report empty mandatory fields themselves).
//
//   32  Name: nick names, user names, search texts. Up to 32 characters of any printable
//       text, blanks and non-Latin letters included, except ' " \ < > | and control
//       characters (they break stored settings, log lines and host markup).
//   39  IP address: IPv4 or IPv6 text. Up to 39 characters (the longest IPv6 text written in
//       full) of hex digits, '.' and ':'. Whether the text is a valid address is checked by
//       ParseIp4 / ParseIpv6 on confirm.
//   48  Device name or serial number registered with an IP server. Up to 48 characters of
//       ASCII letters, digits, '-', '_' and '.'.
//   64  Address: IPv4, IPv6 or domain name. Up to 64 characters of ASCII letters, digits,
//       '.', '-' and ':'.
//
// Any other kind restricts nothing.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QRegExpValidator>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CRegExpValidator : public QRegExpValidator {
  Q_OBJECT

 public:
  enum EKind {
    KIND_NAME = 32,
    KIND_IP_ADDRESS = 39,
    KIND_DEVICE_SERIAL = 48,
    KIND_ADDRESS = 64,
  };

  explicit CRegExpValidator(int iKind, QObject* pParent = nullptr);

  int GetKind() const { return m_iKind; }

 private:
  int m_iKind;
};

}  // namespace VorlanGUIToolkit
