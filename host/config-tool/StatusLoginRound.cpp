/*
 * Logs in every device the manager holds, all at once, and turns each outcome into a
 * HealthFileDevice entry. Each device gets a CLoginWatch observer before its login is posted, and
 * the GUI thread pumps events until every device has an outcome or the round's time is up. The
 * work mode of each online device is then read in parallel through DevNetKit, and every device
 * object goes back to the manager. The SDK time-outs set at the start are process-wide.
 */
#include "StatusLoginRound.h"

#include <Corelib/Error.h>
#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <future>
#include <memory>

#include "HealthStates.h"

namespace VorlanClient {

using TranscoderDevicePlugin::HealthFileDevice;

namespace {

// Error module given to a failed DNK_GetConfig, whose code comes from DNK_GetLastError.
constexpr int kModuleSdk = 1;

// The state of a device whose login failed with the error pair |iModule|, |iCode|: the
// running client's mapping, so both name a failure alike.
QString StateOfFailure(int iModule, int iCode) {
  return QString::fromLatin1(TranscoderDevicePlugin::HealthStateName(
      TranscoderDevicePlugin::StateOfLoginFailure(iModule, iCode)));
}
// The SDK's own time-outs end a silent device's login; this much later the round stops
// waiting for a result that has not come.
constexpr int kResultGraceMs = 1000;

// The work mode record (command 9108, 68 bytes): the size, then the mode in byte 4.
constexpr uint32_t kCmdWorkMode = 9108;
constexpr size_t kWorkModeRecordSize = 68;
// The mode byte value that counts as transcoding; WorkModeName names 0 and 1.
constexpr uint8_t kWorkModeTranscoding = 2;

// The outcome of one device's login, set on the notify loop, read on the GUI thread.
class CLoginWatch : public vorlan::IAbstractTranscoderDeviceObserver {
 public:
  // kPending until the first logged-in or failed record arrives; any later record overwrites the
  // outcome.
  enum EOutcome { kPending, kLoggedIn, kFailed };

  // Runs on the notify loop; records of any other type leave the outcome as it was.
  void UpdateTranscoderDeviceState(const Param& struParam) override {
    if (struParam.Type == kRecordLoggedIn) {
      m_eOutcome = kLoggedIn;
    } else if (struParam.Type == kRecordLoginFailed) {
      Fail(struParam.ErrorModule, struParam.ErrorCode);
    }
  }
  // Also called on the GUI thread when Login fails at once. The pair is stored before the outcome,
  // all as sequentially consistent atomics, so a reader that sees kFailed also sees this pair.
  void Fail(int iModule, int iCode) {
    m_iModule = iModule;
    m_iCode = iCode;
    m_eOutcome = kFailed;
  }
  EOutcome Outcome() const { return m_eOutcome; }
  int Module() const { return m_iModule; }
  int Code() const { return m_iCode; }

 private:
  static constexpr int32_t kRecordLoggedIn = 0;
  static constexpr int32_t kRecordLoginFailed = 1;

  std::atomic<int> m_iModule{0};
  std::atomic<int> m_iCode{0};
  std::atomic<EOutcome> m_eOutcome{kPending};
};

// The watch sits behind a unique_ptr, so its address stays fixed while it is registered as an
// observer.
struct SRoundDevice {
  vorlan::IAbstractTranscoderDevice* pDevice = nullptr;
  std::unique_ptr<CLoginWatch> pWatch;
  HealthFileDevice health;
};

QString ErrorText(int iModule, int iCode) {
  return PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(iModule, iCode);
}

// The device's work mode (9108) through its login; false with the SDK's error pair.
bool ReadWorkMode(int32_t lUserID, uint8_t& byMode, Corelib::ErrorCode& struError) {
  // The record is zero-filled and carries its own size, in host byte order, in its first four
  // bytes.
  std::array<uint8_t, kWorkModeRecordSize> arrRecord{};
  const uint32_t dwSize = kWorkModeRecordSize;
  std::memcpy(arrRecord.data(), &dwSize, sizeof(dwSize));
  uint32_t dwReturned = 0;
  // A zero return is taken as failure, and the code is read from DNK_GetLastError right after.
  if (DNK_GetConfig(lUserID, kCmdWorkMode, -1, arrRecord.data(), kWorkModeRecordSize,
                    &dwReturned) == 0) {
    struError.dwModule = kModuleSdk;
    struError.dwCode = static_cast<uint32_t>(DNK_GetLastError());
    return false;
  }
  byMode = arrRecord[4];
  return true;
}

// Any mode other than 0 or 1 is shown by number; for example, 3 gives "mode 3".
QString WorkModeName(uint8_t byMode) {
  switch (byMode) {
    case 0:
      return CStatusLoginRound::tr("decoding mode");
    case 1:
      return CStatusLoginRound::tr("encoding mode");
    default:
      return CStatusLoginRound::tr("mode %1").arg(byMode);
  }
}

// Online only in transcoding mode: the plug-in configures nothing on a device in another.
void CheckWorkModes(std::vector<SRoundDevice>& vecDevices) {
  struct SRead {
    SRoundDevice* pDevice;
    // The future yields whether the read worked, then the mode and the error pair.
    std::future<std::pair<bool, std::pair<uint8_t, Corelib::ErrorCode>>> result;
  };
  std::vector<SRead> vecReads;
  for (SRoundDevice& device : vecDevices) {
    // Only devices the round found online are read; every other device keeps its state.
    if (device.health.strState != QLatin1String("online")) {
      continue;
    }
    const int32_t lUserID = device.pDevice->GetUserID();
    // std::launch::async gives each read its own thread, so the devices' answers overlap; only the
    // user ID is captured.
    vecReads.push_back({&device, std::async(std::launch::async, [lUserID] {
                          uint8_t byMode = 0;
                          Corelib::ErrorCode struError;
                          const bool bRead = ReadWorkMode(lUserID, byMode, struError);
                          return std::make_pair(bRead, std::make_pair(byMode, struError));
                        })});
  }
  for (SRead& read : vecReads) {
    // get blocks until that read ends; all the reads run at once, so the total wait is about the
    // slowest read.
    const auto result = read.result.get();
    HealthFileDevice& health = read.pDevice->health;
    if (!result.first) {
      const int iModule = static_cast<int>(result.second.second.dwModule);
      const int iCode = static_cast<int>(result.second.second.dwCode);
      // A failed read gives the device the state that the same error pair would give a failed
      // login.
      health.strState = StateOfFailure(iModule, iCode);
      health.strReason = ErrorText(iModule, iCode);
      health.iFailures = 1;
    } else if (result.second.first != kWorkModeTranscoding) {
      // The device answered but works in another mode; iFailures is not set.
      health.strState = QStringLiteral("wrong-mode");
      health.strReason = CStatusLoginRound::tr("The device works in %1, not in transcoding mode.")
                             .arg(WorkModeName(result.second.first));
    }
  }
}

}  // namespace

std::vector<HealthFileDevice> CStatusLoginRound::Run(
    vorlan::IAbstractTranscoderDeviceManager* pManager, int iTimeoutMs) {
  // The SDK's time-outs are the process's; this process does nothing else with devices.
  const int iSdkTimeoutMs = std::max(iTimeoutMs, 50);
  DNK_SetConnectTimeout(static_cast<uint32_t>(iSdkTimeoutMs));
  DNK_SetReceiveTimeout(static_cast<uint32_t>(iSdkTimeoutMs));

  std::vector<vorlan::IAbstractTranscoderDevice*> vecObjects;
  // With no manager or no device list the result is empty, which AllOnline counts as all online.
  if (pManager == nullptr || !pManager->GetDeviceObjects(vecObjects)) {
    return {};
  }
  // Sized once and never resized, so the references and pointers taken into it stay valid.
  std::vector<SRoundDevice> vecDevices(vecObjects.size());
  for (size_t i = 0; i < vecObjects.size(); ++i) {
    SRoundDevice& device = vecDevices[i];
    device.pDevice = vecObjects[i];
    device.pWatch = std::make_unique<CLoginWatch>();
    // Each observer is added before any login is posted, so no early result is missed.
    device.pDevice->AddObserver(device.pWatch.get());
  }
  // Every login is posted before the first result is awaited: the devices answer at once.
  for (SRoundDevice& device : vecDevices) {
    // A device already online is not logged in again; a Login that fails at once records Corelib's
    // last error without waiting for the notify loop.
    if (!device.pDevice->IsOnline() && !device.pDevice->Login()) {
      const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
      device.pWatch->Fail(static_cast<int>(struError.dwModule), static_cast<int>(struError.dwCode));
    }
  }
  QElapsedTimer timer;
  timer.start();
  // A device waits only while it has no outcome and is not online; going online without a
  // logged-in record also ends its wait.
  const auto pending = [&vecDevices] {
    return std::any_of(vecDevices.begin(), vecDevices.end(), [](const SRoundDevice& device) {
      return device.pWatch->Outcome() == CLoginWatch::kPending && !device.pDevice->IsOnline();
    });
  };
  // Login results come back through the event loop.
  while (pending() && timer.elapsed() < iSdkTimeoutMs + kResultGraceMs) {
    // Example: with iTimeoutMs 3000 the round waits at most 4000 ms; each pass handles events for
    // up to 50 ms, and the 5 ms sleep keeps an empty queue from spinning.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  for (SRoundDevice& device : vecDevices) {
    // Removed synchronously, so no notification reaches a watch after vecDevices destroys it.
    device.pDevice->RemoveObserverSync(device.pWatch.get());
    HealthFileDevice& health = device.health;
    const vorlan::DeviceLoginInfo struLogin = device.pDevice->GetLoginParam();
    health.strName = QString::fromStdString(device.pDevice->GetName());
    health.strAddress = QString::fromStdString(struLogin.LoginAddress);
    health.iPort = static_cast<int>(struLogin.LoginPort);
    health.strSerial = QString::fromStdString(device.pDevice->GetSerialNo());
    health.dtSince = QDateTime::currentDateTimeUtc();
    health.bArmed = device.pDevice->IsArmed();
    std::vector<vorlan::TranscoderStreamIDInfoRecord> vecStreams;
    // iStreamIds is set only when the manager can list the device's stream IDs.
    if (pManager->GetStreamIDInfos(vecStreams, device.pDevice->GetID())) {
      health.iStreamIds = static_cast<int>(vecStreams.size());
    }
    // Online outranks a recorded failure; a device that is neither online nor failed ran out of
    // time and is unreachable.
    if (device.pDevice->IsOnline()) {
      health.strState = QStringLiteral("online");
    } else if (device.pWatch->Outcome() == CLoginWatch::kFailed) {
      health.strState = StateOfFailure(device.pWatch->Module(), device.pWatch->Code());
      health.strReason = ErrorText(device.pWatch->Module(), device.pWatch->Code());
      health.iFailures = 1;
    } else {
      health.strState = QStringLiteral("unreachable");
      health.strReason = tr("No answer within %1 ms.").arg(iTimeoutMs);
      health.iFailures = 1;
    }
  }
  // Work modes are read after every entry is filled, so only devices found online are read, and
  // before any device object is released.
  CheckWorkModes(vecDevices);
  std::vector<HealthFileDevice> vecHealth;
  for (SRoundDevice& device : vecDevices) {
    vecHealth.push_back(std::move(device.health));
    // Each object from GetDeviceObjects goes back to the manager after its entry has been moved
    // out.
    pManager->ReleaseDeviceObject(device.pDevice);
  }
  return vecHealth;
}

}  // namespace VorlanClient
