/*
 * Runs diff through the plug-in's DiffDevice, then prints its lines and failure text and turns its
 * result into the exit code, both through CVersionsCommand.
 */
#include "DiffCommand.h"

#include <QFile>

#include "VersionsCommand.h"

namespace VorlanClient {

int CDiffCommand::Run(TranscoderDevicePlugin::ITranscoderConfigVersions& versions,
                      const ConfigToolOptions& struOptions) {
  std::vector<std::string> vecLines;
  std::string strFailure;
  // Without --file an empty string is passed; a given name goes through QFile::encodeName, the
  // local file-system encoding.
  const std::string strFile = struOptions.strFile.isEmpty()
                                  ? std::string()
                                  : QFile::encodeName(struOptions.strFile).toStdString();
  const auto eResult = versions.DiffDevice(
      struOptions.strDevice.toStdString(), struOptions.iVersion, strFile, struOptions.strPassphrase,
      struOptions.bJson, struOptions.iLoginTimeoutMs, vecLines, strFailure);
  CVersionsCommand::Print(vecLines, strFailure);
  return CVersionsCommand::ExitCodeOf(eResult);
}

}  // namespace VorlanClient
