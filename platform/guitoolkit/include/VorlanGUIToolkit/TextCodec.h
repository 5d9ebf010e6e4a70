#pragma once
// Conversions between the local 8-bit text of C interfaces and QString. Callable from any
// thread.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QString>
#include <string>

class QTextCodec;

namespace VorlanGUIToolkit {

// |pCodec| null means the platform's local 8-bit encoding, which is UTF-8 here.
VORLANGUITOOLKIT_EXPORT QString ConvertToUnicode(const std::string& strText,
                                                 QTextCodec* pCodec = nullptr);
VORLANGUITOOLKIT_EXPORT std::string ConvertFromUnicode(const QString& strText,
                                                       QTextCodec* pCodec = nullptr);

}  // namespace VorlanGUIToolkit
