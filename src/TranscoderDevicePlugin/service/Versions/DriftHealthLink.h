#pragma once
// The version service's findings in the health model: the drift in the device's row (and so
// in the health view, health.json, events.jsonl, metrics.prom and the log, once per drift),
// a version that could not be made, and a check that could not read the device (once until
// a check reads it again).
// Thread rules: GUI thread.

#include <QString>

#include "DriftCheck.h"

namespace TranscoderDevicePlugin {

class CHealthModel;
class CVersionService;

void LinkDriftToHealth(CVersionService* pVersions, CHealthModel* pModel);

// What differs, in short: "2 differences: cam1 params.bitrate, cam2 removed" (the first
// three named). Empty without drift.
QString DriftSummary(const DriftReport& report);

}  // namespace TranscoderDevicePlugin
