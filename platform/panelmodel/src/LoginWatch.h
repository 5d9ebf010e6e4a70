#pragma once
// The outcome of one device's login, filled by the device's change records (transcoders)
// or by polling its state (every device). Start and the destructor run on the GUI thread,
// Wait on a worker, the records on the notify loop.

#include <Corelib/Error.h>
#include <vorlan/IAbstractDevice.h>
#include <vorlan/IAbstractTranscoderDeviceObserver.h>

#include <condition_variable>
#include <mutex>

namespace vorlan {
class IAbstractTranscoderDevice;
class IAbstractTranscoderDeviceManager;
}  // namespace vorlan

namespace PanelModel {
namespace details {

class CLoginWatch : public vorlan::IAbstractTranscoderDeviceObserver {
 public:
  CLoginWatch(vorlan::ID idDevice, int iCategory);
  ~CLoginWatch();
  CLoginWatch(const CLoginWatch&) = delete;
  CLoginWatch& operator=(const CLoginWatch&) = delete;

  // Asks the device to log in unless it is online; true when the outcome is still open.
  bool Start();
  // Waits until the outcome is known or |iMilliseconds| passed; answers the handle or -1.
  int Wait(int iMilliseconds);
  // The handle, or -1 with the reason in |struError|.
  int GetResult(Corelib::ErrorCode& struError) const;

  bool IsFor(vorlan::ID idDevice, int iCategory) const {
    return idDevice == m_idDevice && iCategory == m_iCategory;
  }

  void UpdateTranscoderDeviceState(const Param& struParam) override;

 private:
  bool FinishIfOnline();
  void Finish(int iHandle, const Corelib::ErrorCode& struError);

  const vorlan::ID m_idDevice;
  const int m_iCategory;
  vorlan::IAbstractTranscoderDeviceManager* m_pManager = nullptr;
  vorlan::IAbstractTranscoderDevice* m_pTranscoder = nullptr;  // made for the watch, handed back
  vorlan::IAbstractDevice* m_pDevice = nullptr;
  bool m_bObserving = false;

  mutable std::mutex m_mutex;
  std::condition_variable m_cvDone;
  bool m_bDone = false;
  int m_iHandle = -1;
  Corelib::ErrorCode m_struError;
};

}  // namespace details
}  // namespace PanelModel
