// The plug-in, loaded as the host loads it, keeps a fleet of 64 simulated transcoders
// logged in and armed: every login and arming runs through the real work thread, network
// data hub and queued signals, and reaches the host's observers as change records.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <Corelib/Encrypt.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>
#include <vorlan/IClientManagerPluginAPI.h>

#include "SimulatorProcess.h"

namespace {

// Must match the simulator's --devices argument and the exact count GetDeviceObjects is expected
// to return, so all three move together.
constexpr int kDeviceCount = 64;
constexpr const char* kPassword = "Fleet-Test-Pass-3";
// Also the number of devices expected online, since simulator indices 0 to 61 are left to log in
// normally.
constexpr int kRefusedFirst = 62;  // devices 62 and 63 refuse every login
// Error code the simulator answers refused logins with; it must come back unchanged as the
// ErrorCode of each refused device's last record.
constexpr uint32_t kRefusal = 47;

// Collects the records of every device; called on the notify loop's thread.
class CRecordCollector : public vorlan::IAbstractTranscoderDeviceObserver {
 public:
  // Appends under the mutex because records arrive on the notify loop's thread while the test
  // thread reads them inside PumpUntil.
  void UpdateTranscoderDeviceState(const Param& struParam) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_mapRecords[struParam.DeviceID].push_back(struParam);
  }

  // Returns a copy so the caller can inspect it after the lock is released; operator[] inserts an
  // empty vector for an unknown ID.
  std::vector<Param> RecordsOf(vorlan::ID idDevice) {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_mapRecords[idDevice];
  }

  // Devices whose records include |iType|.
  int CountWith(int32_t iType) {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Counts devices, not records: the break stops at a device's first matching record, so a
    // device reporting type 0 twice still adds one.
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

 private:
  std::mutex m_mutex;
  std::map<vorlan::ID, std::vector<Param>> m_mapRecords;
};

// Pumps the GUI thread's events until |condition| holds or |iTimeoutMs| passed.
template <class Condition>
bool PumpUntil(Condition condition, int iTimeoutMs) {
  QElapsedTimer timer;
  timer.start();
  // The timeout is checked only between pumps, so a wait may overrun iTimeoutMs by up to one 10 ms
  // pump plus the condition's own time.
  while (!condition()) {
    if (timer.elapsed() > iTimeoutMs) {
      return false;
    }
    // Lets events queued for this thread run between checks; a plain sleep would leave anything
    // posted to this thread undelivered.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

std::string Encoded(const std::string& strClear) {
  std::string strOut;
  // EXPECT rather than ASSERT because ASSERT cannot return a value; a failed encode records a
  // failure and returns whatever strOut holds.
  EXPECT_TRUE(Corelib::Encrypt::Base64AndAESEncode(strOut, strClear));
  return strOut;
}

// Stores the simulator's devices as the plug-in's own add would.
void StoreDevices(const std::string& strDatabase, const simtest::CSimulatorProcess& sim) {
  sqlite3* pDb = nullptr;
  ASSERT_EQ(sqlite3_open(strDatabase.c_str(), &pDb), SQLITE_OK);
  // Lets each statement wait up to 5000 ms instead of failing at once if another connection still
  // holds a lock.
  sqlite3_busy_timeout(pDb, 5000);
  sqlite3_stmt* pInsert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(pDb,
                               "INSERT INTO TranscoderDevice (ID, Name, LoginMode, LoginAddress, "
                               "LoginPort, UserName, UserPwd, LoginServerID, SN) "
                               "VALUES (?, ?, 0, '127.0.0.1', ?, ?, ?, '', '')",
                               -1, &pInsert, nullptr),
            SQLITE_OK);
  // Wraps every insert in one transaction so the rows are committed together.
  sqlite3_exec(pDb, "BEGIN", nullptr, nullptr, nullptr);
  for (int i = 0; i < sim.DeviceCount(); ++i) {
    const std::string strName = "Fleet-" + std::to_string(i);
    // Credentials are stored in the form Base64AndAESEncode produces, never as clear text.
    const std::string strUser = Encoded("admin");
    const std::string strPassword = Encoded(kPassword);
    // Stored IDs start at 1, so simulator index i becomes ID i + 1; the checks after login undo
    // this mapping.
    sqlite3_bind_int(pInsert, 1, i + 1);
    sqlite3_bind_text(pInsert, 2, strName.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(pInsert, 3, sim.DevicePort(i));
    sqlite3_bind_text(pInsert, 4, strUser.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(pInsert, 5, strPassword.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(pInsert), SQLITE_DONE);
    // Resetting allows the one prepared statement to run again; the next pass rebinds every
    // parameter.
    sqlite3_reset(pInsert);
  }
  sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(pInsert);
  sqlite3_close(pDb);
}

TEST(FleetLoginTest, SixtyFourDevicesComeOnlineAndArm) {
  QTemporaryDir dirHome;
  ASSERT_TRUE(dirHome.isValid());
  // Set before the plug-in is loaded and started, so its database and log are created in the
  // temporary directory.
  setenv("VORLAN_HOME", dirHome.path().toLocal8Bit().constData(), 1);
  setenv("FLEET_SIM_PASSWORD", kPassword, 1);

  simtest::CSimulatorProcess sim;
  ASSERT_TRUE(sim.Start({"--devices", std::to_string(kDeviceCount), "--password-env",
                         "FLEET_SIM_PASSWORD", "--alarm-inputs", "2"}))
      << sim.StartOutput();
  // Configured before the plug-in starts, so the very first login attempt of each refused device
  // is already refused.
  for (int i = kRefusedFirst; i < kDeviceCount; ++i) {
    ASSERT_EQ(sim.Control("refuse-login " + std::to_string(i) + " " + std::to_string(kRefusal)),
              "ok");
  }

  QPluginLoader loader(QStringLiteral(TDP_PLUGIN_PATH));
  auto* pPlugin = qobject_cast<vorlan::IClientManagerPluginAPI*>(loader.instance());
  ASSERT_NE(pPlugin, nullptr) << loader.errorString().toStdString();
  // The first start creates the database; the devices are stored, then the plug-in starts
  // again and loads them.
  ASSERT_TRUE(pPlugin->Init());
  pPlugin->Uninit();
  // "TranscoderDevice" is the database file the first Init creates in the data directory; the
  // second Init reads the rows written here.
  StoreDevices(dirHome.filePath("TranscoderDevice").toStdString(), sim);
  ASSERT_TRUE(pPlugin->Init());

  vorlan::IAbstractTranscoderDeviceManager* pManager =
      pPlugin->GetAbstractTranscoderDeviceManager();
  ASSERT_NE(pManager, nullptr);
  std::vector<vorlan::IAbstractTranscoderDevice*> vecDevices;
  ASSERT_TRUE(pManager->GetDeviceObjects(vecDevices));
  ASSERT_EQ(vecDevices.size(), static_cast<size_t>(kDeviceCount));
  CRecordCollector collector;
  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    // Observers are attached before InitUI, so no record from the first login cycle is missed.
    ASSERT_TRUE(pDevice->AddObserver(&collector));
  }

  pPlugin->InitUI();  // the first cycle asks every device to log in
  const int iOnline = kRefusedFirst;
  const int iRefused = kDeviceCount - kRefusedFirst;
  EXPECT_TRUE(PumpUntil(
      [&] {
        // Record type 0 is counted as online and type 1 as refused; the wait ends when 62 and 2
        // devices respectively have reported.
        return collector.CountWith(0) == iOnline && collector.CountWith(1) == iRefused;
      },
      15000))
      << collector.CountWith(0) << " online, " << collector.CountWith(1) << " refused";
  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    // GetID returns the stored ID, so IDs 63 and 64 are the refused ones, while ID 62 is index 61
    // and logs in.
    const bool bRefused = static_cast<int>(pDevice->GetID()) > kRefusedFirst;
    EXPECT_EQ(pDevice->IsOnline(), !bRefused) << pDevice->GetID();
    if (bRefused) {
      const auto vecRecords = collector.RecordsOf(pDevice->GetID());
      ASSERT_FALSE(vecRecords.empty());
      EXPECT_EQ(vecRecords.back().Type, 1);
      EXPECT_EQ(vecRecords.back().ErrorModule, 1);
      EXPECT_EQ(vecRecords.back().ErrorCode, static_cast<int32_t>(kRefusal));
    } else {
      // Subtracting 1 turns the stored ID back into the simulator index, e.g. ID 1 reads the
      // serial of device 0.
      EXPECT_EQ(pDevice->GetSerialNo(), sim.DeviceSerial(static_cast<int>(pDevice->GetID()) - 1));
    }
  }

  // The next cycle asks the refused devices again.
  pPlugin->UninitUI();
  // Restarting the UI begins a new cycle, so the last device is refused a second time: once per
  // cycle.
  pPlugin->InitUI();
  EXPECT_TRUE(PumpUntil(
      [&] { return sim.DeviceStats(kDeviceCount - 1).value("loginsRefused").toInt() == 2; },
      10000));
  EXPECT_EQ(sim.DeviceStats(0).value("loginsOk").toInt(), 1);  // online devices are left alone

  // Arming opens alarm channels on the devices.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(vecDevices[static_cast<size_t>(i)]->SetGuard(true));
  }
  // Record type 12 is awaited from exactly those three devices.
  EXPECT_TRUE(PumpUntil([&] { return collector.CountWith(12) == 3; }, 10000));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(vecDevices[static_cast<size_t>(i)]->IsArmed());
    EXPECT_EQ(sim.DeviceStats(i).value("alarmChannelsOpen").toInt(), 1);
  }

  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    // Observer removal precedes the release of each device, and all of it happens before the local
    // collector goes out of scope.
    pDevice->RemoveObserverSync(&collector);
    pManager->ReleaseDeviceObject(pDevice);
  }
  pPlugin->UninitUI();
  pPlugin->Uninit();
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before the plug-in is loaded and before PumpUntil calls processEvents.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
