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
// Any other kind (KIND_ANY) restricts nothing.
//
// With a byte width, the length is capped at that many bytes of the local 8-bit encoding
// instead of the kind's character count (for names stored in byte fields): a longer text,
// typed or pasted, is cut to the width between characters.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QRegExpValidator>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CRegExpValidator : public QRegExpValidator {
  Q_OBJECT

 public:
  enum EKind {
    KIND_ANY = 0,
    KIND_NAME = 32,
    KIND_IP_ADDRESS = 39,
    KIND_DEVICE_SERIAL = 48,
    KIND_ADDRESS = 64,
  };

  explicit CRegExpValidator(int iKind, QObject* pParent = nullptr);
  // |iMaxBytes| > 0: capped at that many bytes instead of the kind's character count.
  CRegExpValidator(int iKind, int iMaxBytes, QObject* pParent);

  int GetKind() const { return m_iKind; }
  int GetMaxBytes() const { return m_iMaxBytes; }

  State validate(QString& strInput, int& iPos) const override;

 private:
  int m_iKind;
  int m_iMaxBytes = 0;
};

}  // namespace VorlanGUIToolkit
