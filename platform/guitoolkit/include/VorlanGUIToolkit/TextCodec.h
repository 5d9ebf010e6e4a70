#pragma once
// Conversions between the local 8-bit text of C interfaces and QString. Callable from any
// thread.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QString>
#include <cstddef>
#include <string>

class QTextCodec;

namespace VorlanGUIToolkit {

// |pCodec| null means the platform's local 8-bit encoding, which is UTF-8 here.
VORLANGUITOOLKIT_EXPORT QString ConvertToUnicode(const std::string& strText,
                                                 QTextCodec* pCodec = nullptr);
VORLANGUITOOLKIT_EXPORT std::string ConvertFromUnicode(const QString& strText,
                                                       QTextCodec* pCodec = nullptr);
// The longest start of |strText| whose 8-bit text fits in |nMaxBytes| bytes, as that text:
// cut between characters, never inside one (a surrogate pair stays whole).
VORLANGUITOOLKIT_EXPORT std::string ConvertFromUnicodeCut(const QString& strText, size_t nMaxBytes,
                                                          QTextCodec* pCodec = nullptr);

}  // namespace VorlanGUIToolkit
