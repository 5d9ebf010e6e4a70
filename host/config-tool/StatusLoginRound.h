#pragma once
// The login round of "status" when no client runs: every stored transcoder is logged in
// through the started plug-in, all at once, and its state read from the outcome: online (and
// in transcoding mode), wrong-mode, refused (the device refused the login), unreachable (no
// connection or no answer in time) or offline (any other failure), with the reason.
// GUI thread of the tool; the call pumps its events while the devices answer.

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "HealthFileReader.h"

namespace vorlan {
class IAbstractTranscoderDeviceManager;
}

namespace VorlanClient {

class CStatusLoginRound {
  Q_DECLARE_TR_FUNCTIONS(CStatusLoginRound)

 public:
  // |iTimeoutMs| bounds each device's connect and each of its answers, and the round: a
  // device that has not answered by then is unreachable.
  static std::vector<TranscoderDevicePlugin::HealthFileDevice> Run(
      vorlan::IAbstractTranscoderDeviceManager* pManager, int iTimeoutMs);
};

}  // namespace VorlanClient
