/*
 * Maps each health event kind to the word the files use for it.
 */
#include "HealthRecords.h"

namespace TranscoderDevicePlugin {

const char* HealthEventKindName(EHealthEventKind eKind) {
  switch (eKind) {
    case EHealthEventKind::kDown:
      return "down";
    case EHealthEventKind::kUp:
      return "up";
    case EHealthEventKind::kMaintenanceOn:
      return "maintenance-on";
    case EHealthEventKind::kMaintenanceOff:
      return "maintenance-off";
    case EHealthEventKind::kWriteRefused:
      return "write-refused";
    case EHealthEventKind::kDrift:
      return "drift";
    case EHealthEventKind::kBackupFailed:
      return "backup-failed";
    case EHealthEventKind::kDriftReadFailed:
      return "drift-read-failed";
    case EHealthEventKind::kReplaced:
      return "replaced";
  }
  // Reached only by a value outside the nine named kinds, which is written as "down".
  return "down";
}

}  // namespace TranscoderDevicePlugin
