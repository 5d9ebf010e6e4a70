/*
 * Reads the toolkit style sheet from the resource on the first call and returns that same string
 * afterwards.
 */
#include <VorlanGUIToolkit/File.h>
#include <VorlanGUIToolkit/StyleSheet.h>

namespace VorlanGUIToolkit {

QString ToolkitStyleSheet() {
  static const QString s_strStyleSheet =
      CFile::ReadAll(QStringLiteral(":/VorlanGUIToolkit/Qss/Toolkit.qss"));
  return s_strStyleSheet;
}

}  // namespace VorlanGUIToolkit
