#pragma once
// "profile list|show|apply|undo": transcoding profiles of the data directory applied to the
// stream IDs of many stored transcoders, through the plug-in's ITranscoderProfiles
// (docs/profile-format.md). Results go to stdout (one line per profile, field or stream ID,
// or one JSON object), the snapshot of an apply as the last line; everything else to stderr.
// GUI thread of the tool.

#include <QCoreApplication>
#include <QStringList>

#include "ConfigToolOptions.h"

namespace TranscoderDevicePlugin {
class ITranscoderProfiles;
}

namespace VorlanClient {

class CProfileCommand {
  Q_DECLARE_TR_FUNCTIONS(CProfileCommand)

 public:
  // The command line of "profile"; false with the reason in |strError|; --help exits.
  static bool ParseOptions(const QStringList& lstArguments, ConfigToolOptions& struOptions,
                           QString& strError);
  // Runs the action on the started plug-in; gives the exit code (ConfigToolExitCode).
  static int Run(const ConfigToolOptions& struOptions,
                 TranscoderDevicePlugin::ITranscoderProfiles* pProfiles);
};

}  // namespace VorlanClient
