#include "PluginHarness.h"

#include <Corelib/Encrypt.h>
#include <dirent.h>
#include <sqlite3.h>


namespace simtest {
namespace {

int CountEntries(const char* szDirectory) {
  DIR* pDir = opendir(szDirectory);
  if (pDir == nullptr) {
    return -1;
  }
  int iCount = 0;
  while (const dirent* pEntry = readdir(pDir)) {
    if (pEntry->d_name[0] != '.') {
      ++iCount;
    }
  }
  closedir(pDir);
  return iCount;
}

}  // namespace

bool StoreDevices(const std::string& strDatabase, const CSimulatorProcess& sim,
                  const std::string& strPassword) {
  std::string strUser;
  std::string strEncodedPassword;
  if (!Corelib::Encrypt::Base64AndAESEncode(strUser, "admin") ||
      !Corelib::Encrypt::Base64AndAESEncode(strEncodedPassword, strPassword)) {
    return false;
  }
  sqlite3* pDb = nullptr;
  if (sqlite3_open(strDatabase.c_str(), &pDb) != SQLITE_OK) {
    sqlite3_close(pDb);
    return false;
  }
  sqlite3_busy_timeout(pDb, 5000);
  sqlite3_stmt* pInsert = nullptr;
  bool bOk = sqlite3_prepare_v2(pDb,
                                "INSERT INTO TranscoderDevice (ID, Name, LoginMode, LoginAddress, "
                                "LoginPort, UserName, UserPwd, LoginServerID, SN) "
                                "VALUES (?, ?, 0, '127.0.0.1', ?, ?, ?, '', '')",
                                -1, &pInsert, nullptr) == SQLITE_OK;
  bOk = bOk && sqlite3_exec(pDb, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (int i = 0; bOk && i < sim.DeviceCount(); ++i) {
    const std::string strName = "Fleet-" + std::to_string(i);
    sqlite3_bind_int(pInsert, 1, i + 1);
    sqlite3_bind_text(pInsert, 2, strName.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(pInsert, 3, sim.DevicePort(i));
    sqlite3_bind_text(pInsert, 4, strUser.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(pInsert, 5, strEncodedPassword.c_str(), -1, SQLITE_TRANSIENT);
    bOk = sqlite3_step(pInsert) == SQLITE_DONE;
    sqlite3_reset(pInsert);
  }
  bOk = bOk && sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_finalize(pInsert);
  sqlite3_close(pDb);
  return bOk;
}

void CRecordCollector::UpdateTranscoderDeviceState(const Param& struParam) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_mapRecords[struParam.DeviceID].push_back(struParam);
}

std::vector<CRecordCollector::Param> CRecordCollector::RecordsOf(vorlan::ID idDevice) {
  std::lock_guard<std::mutex> guard(m_mutex);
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
        break;
      }
    }
  }
  return iCount;
}

int OpenDescriptorCount() {
  return CountEntries("/proc/self/fd") - 1;  // not the one that reads the directory
}

int ThreadCount() { return CountEntries("/proc/self/task"); }

}  // namespace simtest
