#pragma once
// The exit codes of vorlan-transcoder-config, as its help and the README list them.

namespace VorlanClient {

enum ConfigToolExitCode {
  kExitDone = 0,  // status: every transcoder online
  kExitUsage = 1,
  kExitStart = 2,
  kExitNoDevice = 3,
  kExitBadFile = 4,  // status: the running client's health.json unreadable or stale
  kExitDeviceFailed = 5,
  kExitSomeRefused = 6,
  kExitDataDirInUse = 7,  // status: by a program that writes no health.json
  kExitNotAllOnline = 8,
  kExitDrift = 9,  // diff: the device differs from the version or the file
  // 10: check-streams, a stream not as configured
  kExitVersionNotKept = 11,  // written, but no version of it could be kept
  kExitReplaced = 12,        // another device answers at the transcoder's address
};

}  // namespace VorlanClient
