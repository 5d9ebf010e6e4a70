#pragma once
// The rows that belong to a device: its stream IDs, alarm inputs with their events and
// trigger cameras, device events and guard flag. They go with the device, so that a later
// device given the same ID never inherits them.

namespace TranscoderDevicePlugin {

// Deletes the device row and every row that belongs to it in one transaction; false (and
// nothing deleted) when any statement failed.
bool DeleteDeviceWithDependentRows(int iDeviceID);

// Deletes an alarm input's row with its events and their trigger cameras; false when a
// statement failed. (Inside a caller's transaction, or each statement on its own.)
bool DeleteAlarmInputWithDependentRows(int iAlarmInputID);

// Deletes, in one transaction, every row whose device (or alarm input, or event) no longer
// exists; answers how many rows went, -1 when it failed (then none went).
int DeleteOrphanRows();

}  // namespace TranscoderDevicePlugin
