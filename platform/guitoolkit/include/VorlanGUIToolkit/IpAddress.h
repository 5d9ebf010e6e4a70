#pragma once
// Checks and forms of IP address texts. Pure functions, callable from any thread.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QString>

namespace VorlanGUIToolkit {

// Dotted IPv4: exactly four decimal parts of one to three digits, each 0 to 255, nothing
// else (no blanks, signs or empty parts). Leading zeros are accepted ("192.168.001.020"),
// so callers may take such a text and rewrite it in short form. On success |puAddress|, when
// given, receives the address in host order.
VORLANGUITOOLKIT_EXPORT bool ParseIp4(const QString& strIp, quint32* puAddress = nullptr);

// IPv6 text: up to eight groups of one to four hex digits separated by ':', at most one
// "::" standing for one or more zero groups, and optionally a dotted IPv4 tail in place of
// the last two groups. No brackets, prefix length or zone index.
VORLANGUITOOLKIT_EXPORT bool ParseIpv6(const QString& strIp);

// A dotted IPv4 subnet mask: ones from the top, then zeros only. 0.0.0.0 is refused (no
// network); 255.255.255.255 is accepted (a single host).
VORLANGUITOOLKIT_EXPORT bool IsNetMask(const QString& strMask);

// "192.168.1.20" -> "192.168.001.020", so that texts sort in address order. A text that is
// not a dotted IPv4 address is returned unchanged.
VORLANGUITOOLKIT_EXPORT QString IPToFullString(const QString& strIp);

}  // namespace VorlanGUIToolkit
