#pragma once
// What a name may hold, for every name a user types or a file brings (device, user and
// stream-ID names): no control characters (C0, DEL, C1; a NUL among them), and none of the
// Unicode direction overrides and isolates (U+202A-U+202E, U+2066-U+2069), which make a text
// show other than it reads.

#include <QString>
#include <string>

namespace TranscoderDevicePlugin {

bool IsUnsafeNameCharacter(uint uCodePoint);
bool HasUnsafeNameCharacter(const QString& strText);
// |strText| as UTF-8 (a byte sequence that is no UTF-8 counts as what it replaces).
bool HasUnsafeNameCharacter(const std::string& strText);
// |strText| with every unsafe character written as \uXXXX, for output that a terminal or a
// log would otherwise obey (a tab, a line break or a direction override in a name).
QString EscapedName(const QString& strText);

}  // namespace TranscoderDevicePlugin
