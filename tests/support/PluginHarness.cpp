/*
 * Starts the plug-in through its own Init and inspects it for the simulator tests. StoreDevices
 * and StoreStreamIDs write rows straight into its SQLite file, and StoreStreamIDs needs the device
 * rows with IDs 1 to N that StoreDevices writes; CountRows reads the file read-only.
 * CRecordCollector keeps the observer's records per device under a mutex, because they arrive on
 * the notify loop's thread while the test reads them. Descriptor and thread counts come from the
 * entries of /proc/self.
 */
#include "PluginHarness.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "StoredDevices.h"

namespace simtest {
namespace {

int CountEntries(const char* szDirectory) {
  DIR* pDir = opendir(szDirectory);
  if (pDir == nullptr) {
    return -1;
  }
  int iCount = 0;
  while (const dirent* pEntry = readdir(pDir)) {
    // Skips names starting with '.', which leaves out "." and ".."; the function answers -1 when
    // the directory cannot be opened.
    if (pEntry->d_name[0] != '.') {
      ++iCount;
    }
  }
  closedir(pDir);
  return iCount;
}

}  // namespace

void LoadAndCreateDatabase(QPluginLoader& loader, vorlan::IClientManagerPluginAPI*& pPlugin) {
  pPlugin = qobject_cast<vorlan::IClientManagerPluginAPI*>(loader.instance());
  ASSERT_NE(pPlugin, nullptr) << loader.errorString().toStdString();
  ASSERT_TRUE(pPlugin->Init());  // creates the database
  // Init creates the database and Uninit stops the plug-in again, leaving the file in place for
  // the test to fill.
  pPlugin->Uninit();
}

void StartWithDevices(vorlan::IClientManagerPluginAPI* pPlugin, size_t nDevices,
                      vorlan::IAbstractTranscoderDeviceManager*& pManager,
                      std::vector<vorlan::IAbstractTranscoderDevice*>& vecDevices) {
  ASSERT_TRUE(pPlugin->Init());
  pManager = pPlugin->GetAbstractTranscoderDeviceManager();
  ASSERT_NE(pManager, nullptr);
  ASSERT_TRUE(pManager->GetDeviceObjects(vecDevices));
  ASSERT_EQ(vecDevices.size(), nDevices);
}

bool StoreDevices(const std::string& strDatabase, const CSimulatorProcess& sim,
                  const std::string& strPassword) {
  std::vector<testsupport::SStoredDevice> vecDevices;
  for (int i = 0; i < sim.DeviceCount(); ++i) {
    // IDs start at 1: a simulator with 3 devices gives IDs 1, 2 and 3 named "Fleet-0" to
    // "Fleet-2".
    vecDevices.push_back({i + 1, "Fleet-" + std::to_string(i), "127.0.0.1", sim.DevicePort(i),
                          "admin", strPassword, ""});
  }
  return testsupport::StoreDeviceRows(strDatabase, vecDevices);
}

bool StoreStreamIDs(const std::string& strDatabase, const CSimulatorProcess& sim,
                    const std::vector<std::string>& vecStreamIDs) {
  sqlite3* pDb = nullptr;
  if (sqlite3_open(strDatabase.c_str(), &pDb) != SQLITE_OK) {
    // sqlite3_open can return a handle even when it fails, and sqlite3_close frees it.
    sqlite3_close(pDb);
    return false;
  }
  // Another connection's lock is waited on for up to 5 s before a statement fails as busy.
  sqlite3_busy_timeout(pDb, 5000);
  sqlite3_stmt* pSerial = nullptr;
  sqlite3_stmt* pInsert = nullptr;
  bool bOk = sqlite3_prepare_v2(pDb, "UPDATE TranscoderDevice SET SN = ? WHERE ID = ?", -1,
                                &pSerial, nullptr) == SQLITE_OK &&
             sqlite3_prepare_v2(pDb,
                                "INSERT INTO TranscoderStreamIDInfo (TranscoderDeviceID, CameraID, "
                                "StreamIDIndex, StreamIDName, StreamID) VALUES (?, ?, 1, 'cam', ?)",
                                -1, &pInsert, nullptr) == SQLITE_OK;
  // All writes go into one transaction: a failed step leaves bOk false, COMMIT is skipped, and
  // SQLite rolls back the open transaction when the connection closes.
  bOk = bOk && sqlite3_exec(pDb, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (int i = 0; bOk && i < sim.DeviceCount(); ++i) {
    const std::string strSerial = sim.DeviceSerial(i);
    sqlite3_bind_text(pSerial, 1, strSerial.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(pSerial, 2, i + 1);
    bOk = sqlite3_step(pSerial) == SQLITE_DONE;
    // A reset lets the statement run again; its bindings stay until they are bound anew.
    sqlite3_reset(pSerial);
    for (size_t j = 0; bOk && j < vecStreamIDs.size(); ++j) {
      sqlite3_bind_int(pInsert, 1, i + 1);
      // Camera IDs count from 1000 per stream ID: two stream IDs give device 1 the rows (1, 1000)
      // and (1, 1001).
      sqlite3_bind_int(pInsert, 2, 1000 + static_cast<int>(j));
      sqlite3_bind_text(pInsert, 3, vecStreamIDs[j].c_str(), -1, SQLITE_TRANSIENT);
      bOk = sqlite3_step(pInsert) == SQLITE_DONE;
      sqlite3_reset(pInsert);
    }
  }
  bOk = bOk && sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_finalize(pSerial);
  sqlite3_finalize(pInsert);
  sqlite3_close(pDb);
  return bOk;
}

int CountRows(const std::string& strDatabase, const char* pszTable) {
  sqlite3* pDb = nullptr;
  int nRows = -1;
  // Read-only, so counting never takes a write lock on the file.
  if (sqlite3_open_v2(strDatabase.c_str(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(pDb, 5000);
    sqlite3_stmt* pCount = nullptr;
    const std::string strSQL = std::string("SELECT COUNT(*) FROM ") + pszTable;
    if (sqlite3_prepare_v2(pDb, strSQL.c_str(), -1, &pCount, nullptr) == SQLITE_OK &&
        sqlite3_step(pCount) == SQLITE_ROW) {
      nRows = sqlite3_column_int(pCount, 0);
    }
    sqlite3_finalize(pCount);
  }
  // Closed even when opening failed, since a handle may still have been allocated.
  sqlite3_close(pDb);
  return nRows;
}

void CRecordCollector::UpdateTranscoderDeviceState(const Param& struParam) {
  std::lock_guard<std::mutex> guard(m_mutex);
  // operator[] creates the device's list on its first record.
  m_mapRecords[struParam.DeviceID].push_back(struParam);
}

std::vector<CRecordCollector::Param> CRecordCollector::RecordsOf(vorlan::ID idDevice) {
  std::lock_guard<std::mutex> guard(m_mutex);
  // Returns a copy taken under the lock; an unknown ID gets an empty entry added, which CountWith
  // counts as zero.
  return m_mapRecords[idDevice];
}

std::vector<int32_t> CRecordCollector::TypesOf(vorlan::ID idDevice) {
  std::vector<int32_t> vecTypes;
  for (const Param& struParam : RecordsOf(idDevice)) {
    vecTypes.push_back(struParam.Type);
  }
  return vecTypes;
}

int CRecordCollector::CountWith(int32_t iType) {
  std::lock_guard<std::mutex> guard(m_mutex);
  int iCount = 0;
  for (const auto& entry : m_mapRecords) {
    for (const Param& struParam : entry.second) {
      if (struParam.Type == iType) {
        ++iCount;
        // The break makes this count devices, not records: a device with three records of iType
        // adds one.
        break;
      }
    }
  }
  return iCount;
}

int OpenDescriptorCount() {
  // opendir holds one descriptor of its own while counting, so it is subtracted.
  return CountEntries("/proc/self/fd") - 1;  // not the one that reads the directory
}

int ThreadCount() { return CountEntries("/proc/self/task"); }

}  // namespace simtest
