#pragma once
// Change notification for one notifying object (entity or manager): its observer list and
// the factory of its notification tasks. A base of the notifying object, so that it offers
// AddObserver/RemoveObserver/RemoveObserverSync/PostNotify itself.
// Thread rules: PostNotify and the observer operations from any thread; records reach the
// observers on the notify loop, in posting order. Records still waiting when the object is
// destroyed are dropped (the factory invalidates its tasks).

#include <Corelib/RunnableMethod.h>

#include <atomic>
#include <memory>

#include "NotifyBatch.h"
#include "ObserverList.h"

namespace TranscoderDevicePlugin {

// |O| is the host's observer interface and |kNotify| its notification operation (slot 0).
// The observer list and the task factory are made when the first observer is added: most
// stream IDs are never observed, and a device loads thousands of them at start-up.
template <class O, void (O::*kNotify)(const typename O::Param&)>
class CObserverNotifier {
 public:
  using Observer = O;
  using Param = typename O::Param;

  bool AddObserver(O* pObserver) {
    return pObserver != nullptr && GetState().observers.Add(pObserver);
  }
  // Without state no observer was ever added and no notification can be running.
  bool RemoveObserver(O* pObserver) {
    State* pState = m_pState.load(std::memory_order_acquire);
    return pState != nullptr ? pState->observers.Remove(pObserver) : pObserver != nullptr;
  }
  bool RemoveObserverSync(O* pObserver) {
    State* pState = m_pState.load(std::memory_order_acquire);
    return pState != nullptr ? pState->observers.RemoveSync(pObserver) : pObserver != nullptr;
  }

  // Queues |struParam| for the observers on the notify loop (with the open batch of this
  // thread, if any); false when the loop refused. Before the first observer is added a
  // record has no one to reach and is not posted: making the state here would give every
  // stream ID that a login finds present a list and a task factory of its own.
  bool PostNotify(const Param& struParam) {
    State* pState = m_pState.load(std::memory_order_acquire);
    if (pState == nullptr) {
      return true;
    }
    std::unique_ptr<Corelib::CTask> pTask(
        pState->factory.NewRunnableMethod(&CObserverNotifier::NotifyObservers, struParam));
    return CNotifyBatch::PostTask(std::move(pTask));
  }

  // Run by the notification task on the notify loop.
  void NotifyObservers(const Param& struParam) {
    const Param struCopy = struParam;
    GetState().observers.Notify(kNotify, struCopy);
  }

 protected:
  CObserverNotifier() = default;
  ~CObserverNotifier() { delete m_pState.load(std::memory_order_acquire); }
  CObserverNotifier(const CObserverNotifier&) = delete;
  CObserverNotifier& operator=(const CObserverNotifier&) = delete;

 private:
  struct State {
    explicit State(CObserverNotifier* pOwner) : factory(pOwner) {}
    CObserverList<O> observers;
    // Declared last so that it is destroyed first: waiting tasks turn into no-ops before the
    // list goes.
    Corelib::CScopedRunnableMethodFactory<CObserverNotifier> factory;
  };

  // The state, made by the first thread that needs it; the losers of a race drop theirs.
  State& GetState() {
    State* pState = m_pState.load(std::memory_order_acquire);
    if (pState != nullptr) {
      return *pState;
    }
    auto pNew = std::make_unique<State>(this);
    if (m_pState.compare_exchange_strong(pState, pNew.get(), std::memory_order_acq_rel)) {
      return *pNew.release();
    }
    return *pState;
  }

  std::atomic<State*> m_pState{nullptr};
};

}  // namespace TranscoderDevicePlugin
