#pragma once

#include <memory>

namespace Sqlite3DO {
class CSQLite3Connection;
}

namespace TranscoderDevicePlugin {

// The one connection every table session shares: the file "TranscoderDevice" of the data
// directory, opened on first use. When the file cannot be opened the connection stays
// closed and every statement on it answers false. Deleted when the library is unloaded.
Sqlite3DO::CSQLite3Connection* GetDBConnection();

// Closes the shared connection and opens it again at the current data directory (which
// VORLAN_HOME may have changed). For tests and for a host that re-initialises the
// plug-in; no statement may run on the connection meanwhile. True when it is open.
// |bWriteAheadLog| false leaves the file's journal mode as it is (a start that may still fail
// leaves the file as it was), until UseWriteAheadLog.
bool ReopenDBConnection(bool bWriteAheadLog = true);

// Many single-row writes happen while the plug-in runs: the write-ahead log spares each a
// disk sync. Taken once the start has read the file whole.
void UseWriteAheadLog();

// Closes the shared connection; every statement on it answers false until it is re-opened.
void CloseDBConnection();

// Leaves the file in the rollback journal mode once the plug-in's writes are done (its
// stop): a program that only reads it later (the command line's diff, versions, status) opens
// it without the WAL's shared-memory file, which a full disk cannot give. The next open takes
// WAL again. The connection stays open.
void LeaveDBAtRest();

// A second connection to the file the shared one has open, for reading only (a long load
// reads on two threads at once). Null when the shared connection is closed or the file
// cannot be opened again. Used by one thread at a time; the caller deletes it.
std::unique_ptr<Sqlite3DO::CSQLite3Connection> OpenReadConnection();

}  // namespace TranscoderDevicePlugin
