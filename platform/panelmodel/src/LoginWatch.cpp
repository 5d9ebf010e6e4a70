#include "LoginWatch.h"

#include <PanelModel/PublicClientController.h>
#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>

#include <algorithm>
#include <chrono>

namespace PanelModel {
namespace details {

namespace {
constexpr int32_t kRecordLoggedIn = 0;
constexpr int32_t kRecordLoginFailed = 1;
// Host devices report no records: their state is read this often while waiting.
constexpr std::chrono::milliseconds kPollInterval(50);

Corelib::ErrorCode PluginError(uint32_t dwCode) {
  Corelib::ErrorCode struError;
  struError.dwModule = 0;
  struError.dwCode = dwCode;
  return struError;
}
const uint32_t kErrorEntityRemoved = 2;
const uint32_t kErrorNotLoggedIn = 113;
}  // namespace

CLoginWatch::CLoginWatch(vorlan::ID idDevice, int iCategory)
    : m_idDevice(idDevice), m_iCategory(iCategory) {}

CLoginWatch::~CLoginWatch() {
  // A manager the host no longer holds (the plug-in stopped during the wait) is gone with its
  // device objects: nothing is handed back to it.
  if (m_pTranscoder != nullptr &&
      CPublicClientController::Instance()->GetTranscoderDeviceManager() != m_pManager) {
    return;
  }
  if (m_bObserving) {
    m_pTranscoder->RemoveObserverSync(this);
  }
  if (m_pTranscoder != nullptr) {
    m_pManager->ReleaseDeviceObject(m_pTranscoder);
  }
}

bool CLoginWatch::Start() {
  CPublicClientController* pController = CPublicClientController::Instance();
  if (m_iCategory == CPublicClientController::kTranscoderCategory) {
    // An object of its own: the controller's cached one may be handed back during the wait.
    m_pManager = pController->GetTranscoderDeviceManager();
    m_pTranscoder = m_pManager != nullptr ? m_pManager->CreateDeviceObject(m_idDevice) : nullptr;
    m_pDevice = m_pTranscoder;
  } else {
    m_pDevice = pController->GetIDeviceByID(m_idDevice, m_iCategory);
  }
  if (m_pDevice == nullptr) {
    Finish(-1, PluginError(kErrorEntityRemoved));
    return false;
  }
  if (FinishIfOnline()) {
    return false;
  }
  if (m_pTranscoder != nullptr) {
    // Observe before asking, so that a quick outcome is not missed.
    m_bObserving = m_pTranscoder->AddObserver(this);
  }
  if (!m_pDevice->Login()) {
    const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
    // Login also refuses a device that came online meanwhile.
    if (!FinishIfOnline()) {
      Finish(-1, struError);
    }
    return false;
  }
  return true;
}

int CLoginWatch::Wait(int iMilliseconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, iMilliseconds));
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      const auto wake = std::min(deadline, std::chrono::steady_clock::now() + kPollInterval);
      if (m_cvDone.wait_until(lock, wake, [this] { return m_bDone; })) {
        return m_iHandle;
      }
    }
    if (FinishIfOnline()) {
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      Finish(-1, PluginError(kErrorNotLoggedIn));
      break;
    }
  }
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_iHandle;
}

int CLoginWatch::GetResult(Corelib::ErrorCode& struError) const {
  std::lock_guard<std::mutex> guard(m_mutex);
  struError = m_struError;
  return m_iHandle;
}

void CLoginWatch::UpdateTranscoderDeviceState(const Param& struParam) {
  if (struParam.Type == kRecordLoggedIn) {
    const int iHandle = m_pTranscoder->GetUserID();
    Finish(iHandle, iHandle >= 0 ? Corelib::ErrorCode() : PluginError(kErrorNotLoggedIn));
  } else if (struParam.Type == kRecordLoginFailed) {
    Corelib::ErrorCode struError;
    struError.dwModule = static_cast<uint32_t>(struParam.ErrorModule);
    struError.dwCode = static_cast<uint32_t>(struParam.ErrorCode);
    Finish(-1, struError);
  }
}

bool CLoginWatch::FinishIfOnline() {
  const int iHandle = m_pDevice->GetUserID();
  if (!m_pDevice->IsOnline() || iHandle < 0) {
    return false;
  }
  Finish(iHandle, Corelib::ErrorCode());
  return true;
}

void CLoginWatch::Finish(int iHandle, const Corelib::ErrorCode& struError) {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_bDone) {
      return;  // The first outcome counts.
    }
    m_bDone = true;
    m_iHandle = iHandle;
    m_struError = struError;
  }
  m_cvDone.notify_all();
}

}  // namespace details
}  // namespace PanelModel
