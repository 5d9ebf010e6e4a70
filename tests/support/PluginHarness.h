#pragma once
// For tests that load the plug-in as the host does and run it against transcoder-sim: the
// plug-in loaded and started, devices stored the way the plug-in's add stores them, a
// collector of the devices' change records, and a GUI-thread pump.

#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include <QPluginLoader>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "EventPump.h"
#include "SimulatorProcess.h"

namespace simtest {

// Loads the plug-in through |loader| into |pPlugin|; its first start creates the database in
// the data directory (VORLAN_HOME), and it stops again. Fails the test when it does not load
// or start (check with ASSERT_NO_FATAL_FAILURE).
void LoadAndCreateDatabase(QPluginLoader& loader, vorlan::IClientManagerPluginAPI*& pPlugin);

// Starts |pPlugin| and hands out its device manager and its device objects; fails the test
// unless it starts with |nDevices| devices (check with ASSERT_NO_FATAL_FAILURE).
void StartWithDevices(vorlan::IClientManagerPluginAPI* pPlugin, size_t nDevices,
                      vorlan::IAbstractTranscoderDeviceManager*& pManager,
                      std::vector<vorlan::IAbstractTranscoderDevice*>& vecDevices);

// Stores every device of |sim| in the plug-in's database file (IDs from 1, names
// "Fleet-<index>", login by address, user "admin" and |strPassword|, both encoded).
bool StoreDevices(const std::string& strDatabase, const CSimulatorProcess& sim,
                  const std::string& strPassword);

// Gives every stored device of |sim| the serial number the simulator reports (as a first
// login would have stored it) and |vecStreamIDs| as its stored stream IDs (camera IDs from
// 1000, index 1).
bool StoreStreamIDs(const std::string& strDatabase, const CSimulatorProcess& sim,
                    const std::vector<std::string>& vecStreamIDs);
// The rows of |pszTable| in the plug-in's database file, -1 when it cannot be read.
int CountRows(const std::string& strDatabase, const char* pszTable);

// Collects the records of every device; called on the notify loop's thread.
class CRecordCollector : public vorlan::IAbstractTranscoderDeviceObserver {
 public:
  using Param = vorlan::IAbstractTranscoderDeviceObserver::Param;

  void UpdateTranscoderDeviceState(const Param& struParam) override;
  std::vector<Param> RecordsOf(vorlan::ID idDevice);
  // Record types of |idDevice|, oldest first.
  std::vector<int32_t> TypesOf(vorlan::ID idDevice);
  // Devices whose records include |iType|.
  int CountWith(int32_t iType);

 private:
  std::mutex m_mutex;
  std::map<vorlan::ID, std::vector<Param>> m_mapRecords;
};

// Open descriptors and threads of this process (Linux /proc).
int OpenDescriptorCount();
int ThreadCount();

}  // namespace simtest
