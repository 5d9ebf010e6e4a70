#pragma once
// Bounds how many stream-ID list reads run at once. Each read holds its answer, about 1.5 MB
// at 4096 stream IDs, while it arrives; when devices that never answer hold the device
// workers, the pool starts up to 64 of them and the other devices' list reads would all run
// at the same time, holding a hundred megabytes for a moment. A read waits for a free slot
// only so long: devices whose list read stalls delay the others by at most that wait.
// Thread rules: any thread.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace TranscoderDevicePlugin {

class CListReadGate {
 public:
  // Four reads at once keep the client's cores and the network busy (measured: the fleet
  // is online no later than with every read at once); more only hold more answers at once.
  static constexpr size_t kSlots = 4;
  static constexpr std::chrono::milliseconds kLongestWait{1000};

  explicit CListReadGate(size_t nSlots = kSlots) : m_nFree(nSlots) {}
  CListReadGate(const CListReadGate&) = delete;
  CListReadGate& operator=(const CListReadGate&) = delete;

  // The gate of every list read of the process.
  static CListReadGate& Instance();

  // Takes a slot, waiting at most |maxWait| for one; false when the wait ran out (the read
  // then goes ahead without a slot).
  bool Enter(std::chrono::milliseconds maxWait);
  void Leave();  // gives back a slot that Enter took

  // A slot for one read: taken when it is made, given back when it goes.
  class CPass {
   public:
    explicit CPass(CListReadGate& gate, std::chrono::milliseconds maxWait = kLongestWait)
        : m_gate(gate), m_bHeld(gate.Enter(maxWait)) {}
    ~CPass() {
      if (m_bHeld) {
        m_gate.Leave();
      }
    }
    CPass(const CPass&) = delete;
    CPass& operator=(const CPass&) = delete;
    bool HoldsSlot() const { return m_bHeld; }

   private:
    CListReadGate& m_gate;
    const bool m_bHeld;
  };

 private:
  std::mutex m_mutex;
  std::condition_variable m_cvFreed;
  size_t m_nFree;
};

}  // namespace TranscoderDevicePlugin
