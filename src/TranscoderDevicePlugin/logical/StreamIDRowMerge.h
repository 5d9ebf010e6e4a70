#pragma once
// Makes the stream-ID table hold each device's stream ID once: duplicate rows are merged
// into one and a unique index keeps it so. Runs when the devices are loaded (GUI thread).

namespace TranscoderDevicePlugin {

// Once per file: when the unique index is missing, each set of duplicates keeps the row a
// host camera links to, else its lowest ID; the others go, cameras linked to them follow
// the kept row, a log line tells how many went. Answers the number of rows removed, -1 when
// the file could not be read or changed (then nothing changed; reported).
int MergeDuplicateStreamIDRows();

}  // namespace TranscoderDevicePlugin
