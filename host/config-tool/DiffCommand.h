#pragma once
// "diff": what a stored transcoder holds now against a version of its configuration (the
// last one, or --version N) or a backup file (--file): one line per difference, or one JSON
// object with --json. Exit code 0 when they are the same, kExitDrift when they differ.
// GUI thread of the tool.

#include "ConfigToolOptions.h"
#include "TranscoderDevicePlugin/ITranscoderConfigVersions.h"

namespace VorlanClient {

class CDiffCommand {
 public:
  static int Run(TranscoderDevicePlugin::ITranscoderConfigVersions& versions,
                 const ConfigToolOptions& struOptions);
};

}  // namespace VorlanClient
