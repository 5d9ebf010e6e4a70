#pragma once
// Another program (the sqlite3 shell, a backup tool) can hold the database's write lock for
// as long as it likes. On the thread that bounds its waits (the GUI thread, from the start of
// the page on) a statement waits for that lock at most kBoundedBusyTimeoutMs; a write that
// still finds it locked is not lost but kept, in order with the writes after it, and written
// when the lock is free (retried on a timer with back-off). While writes wait, a read on that
// thread fails with "the database is locked by another program" instead of answering from a
// file that lacks them; only a table's largest row ID is still answered, counting the rows
// that wait (QueryMaxRowID), so that new rows keep unique IDs. Other threads wait as before
// (kUnboundedBusyTimeoutMs).

#include <Sqlite3DO/SQLite3Value.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

constexpr int kBoundedBusyTimeoutMs = 150;
constexpr int kUnboundedBusyTimeoutMs = 5000;

// From now on statements of the calling thread wait for the lock at most the bound.
void BoundDatabaseWaits();
// Writes what waits, waiting up to kUnboundedBusyTimeoutMs; what still cannot be written is
// logged as lost. Ends the bound. On the bounded thread (a stop).
void FinishWaitingWrites();
// Drops what waits (logged as lost): the shared connection is being closed or re-opened.
void DropWaitingWrites();
// The busy timeout the shared connection takes when it is opened.
int SharedConnectionBusyTimeoutMs();
// How many statements wait for the lock.
size_t WaitingWriteCount();

// Called on the bounded thread each time writes begin to wait, with the reason; it must
// only hand the text on. An empty function removes it.
void SetWritesWaitHandler(std::function<void(const std::string&)> fnHandler);

// Whether |iCode| (an extended SQLite result code) says another connection holds the lock.
bool IsLockedCode(int iCode);
// "the database is locked by another program: " and |strMessage|.
std::string LockedMessage(const std::string& strMessage);

namespace details {

// The session helpers' side (SessionSQL.cpp); every call but IsBoundedThread() only on the
// bounded thread.
bool IsBoundedThread();
// Whether writes wait (first trying, once the back-off allows, to write them): a new write
// must then wait behind them, and a read must not run.
bool WritesWait();
// As WritesWait, and also within the back-off after a lock was found (a write that tried
// again would wait a second time in one turn).
bool WriteMustWait();
// Keeps a write: in the open group (a transaction that waits) or as a group of its own.
void KeepWrite(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams);
// The write just kept found the lock taken: writes now wait.
void OnLockTaken();
// A transaction whose writes wait: they are written together or not at all.
void OpenWaitingGroup();
void CloseWaitingGroup();    // committed: the group waits its turn
void DiscardWaitingGroup();  // rolled back
bool IsWaitingGroupOpen();
// A transaction runs on the shared connection itself (no retry may start meanwhile).
void EnterTransaction();
void LeaveTransaction();
bool IsInTransaction();
// The largest row ID noted for the table of |pszMaxSQL| while writes wait (-1 when none); the
// notes end when nothing waits any more.
int WaitingRowID(const std::string& strMaxSQL);
void NoteWaitingRowID(const std::string& strMaxSQL, int iID);

}  // namespace details
}  // namespace TranscoderDevicePlugin
