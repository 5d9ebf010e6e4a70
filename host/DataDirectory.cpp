/*
 * Sets VORLAN_HOME for an installed client that was started without it, pointing it at an
 * owner-only folder in the user's generic data location.
 */
#include "DataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ClientOptions.h"

namespace VorlanClient {

bool ChooseDataDirectory(QString& strError) {
  // A value that is already set, or a program that is not installed, is left as it is.
  if (!qEnvironmentVariableIsEmpty("VORLAN_HOME") || !CClientOptionsParser::IsInstalled()) {
    return true;
  }
  const QString strBase = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (strBase.isEmpty()) {
    strError = QCoreApplication::translate("VorlanClient", "No folder for the user's data.");
    return false;
  }
  const QString strDir = strBase + QStringLiteral("/vorlan");
  // mkpath also succeeds when the folder already exists; the owner-only mode is applied to it
  // either way.
  if (!QDir().mkpath(strDir) ||
      !QFile::setPermissions(
          strDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
    strError = QCoreApplication::translate("VorlanClient", "The data directory %1 cannot be made.")
                   .arg(strDir);
    return false;
  }
  // Stays set for the rest of the process, in the file system's encoding.
  qputenv("VORLAN_HOME", QFile::encodeName(strDir));
  return true;
}

}  // namespace VorlanClient
