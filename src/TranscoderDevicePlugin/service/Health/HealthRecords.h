#pragma once
// What the health of one device is made of, and the events its changes give: plain values,
// copied from the GUI thread to the file writer.

#include <vorlan/Types.h>

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>

#include "HealthStates.h"

namespace TranscoderDevicePlugin {

// The last write the device refused.
struct RefusedWrite {
  QString strStream;    // the stream ID
  QString strValue;     // what was written
  QString strReason;    // the device's reason
  qint64 llWhenMs = 0;  // 0: none
};

struct DeviceHealth {
  vorlan::ID id = 0;
  QString strName;
  QString strAddress;
  int iPort = 0;
  QString strSerial;
  EHealthState eState = EHealthState::kConnecting;
  QString strReason;  // empty while online
  qint64 llSinceMs = 0;
  int nFailures = 0;             // failed logins since the device was last online
  quint64 ullFailuresTotal = 0;  // failed logins since the client started
  qint64 llNextTryMs = 0;        // 0: no try planned
  bool bArmed = false;
  bool bMaintenance = false;
  qint64 nStreamIDs = 0;
  RefusedWrite lastRefused;
  qint64 llLastBackupMs = 0;  // 0: none known
  // The device differs from its last configuration version (changed outside the client).
  bool bDrift = false;
  QString strDrift;  // what differs, in short; empty without drift
  // Why the last drift check could not read the device; empty after a check that read it
  // (then bDrift is known).
  QString strDriftReadError;
  // kReplaced: the serial number of the unit that answers at the address instead.
  QString strAnsweringSerial;
  int32_t iWorkMode = -1;  // as the last login read it; -1: not known
};

enum class EHealthEventKind {
  kDown,
  kUp,
  kMaintenanceOn,
  kMaintenanceOff,
  kWriteRefused,
  kDrift,            // the configuration was changed outside the client
  kBackupFailed,     // a configuration version (scheduled, or after a change) could not be made
  kDriftReadFailed,  // a drift check could not read the device (once until a check reads it)
  kReplaced,         // another unit answers at the address (once until the stored one does)
};
constexpr int kHealthEventKindCount = 9;

// down, up, maintenance-on, maintenance-off, write-refused, drift, backup-failed,
// drift-read-failed, replaced.
const char* HealthEventKindName(EHealthEventKind eKind);

// A count per EHealthEventKind.
using EventCounts = std::array<quint64, kHealthEventKindCount>;

struct HealthEvent {
  qint64 llTimeMs = 0;
  vorlan::ID id = 0;
  QString strDevice;
  QString strSerial;
  EHealthEventKind eKind = EHealthEventKind::kDown;
  QString strReason;
};

}  // namespace TranscoderDevicePlugin
