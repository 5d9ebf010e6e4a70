/*
 * Reads a whole file as UTF-8 text, giving an empty string when it cannot be opened.
 */
#include <VorlanGUIToolkit/File.h>

#include <QFile>

namespace VorlanGUIToolkit {

QString CFile::ReadAll(const QString& strPath) {
  QFile file(strPath);
  if (!file.open(QIODevice::ReadOnly)) {
    return QString();
  }
  return QString::fromUtf8(file.readAll());
}

}  // namespace VorlanGUIToolkit
