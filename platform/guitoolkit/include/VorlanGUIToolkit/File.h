#pragma once
// Small file helpers of the host's UI.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QString>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CFile {
 public:
  // The whole content of a resource (":/...") or file, read as UTF-8; empty when it cannot
  // be read.
  static QString ReadAll(const QString& strPath);

  CFile() = delete;
};

}  // namespace VorlanGUIToolkit
