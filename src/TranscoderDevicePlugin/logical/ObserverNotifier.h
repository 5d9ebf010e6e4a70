#pragma once
// Change notification for one notifying object (entity or manager): its observer list and
// the factory of its notification tasks. A base of the notifying object, so that it offers
// AddObserver/RemoveObserver/RemoveObserverSync/PostNotify itself.
// Thread rules: PostNotify and the observer operations from any thread; records reach the
// observers on the notify loop, in posting order. Records still waiting when the object is
// destroyed are dropped (the factory invalidates its tasks).

#include <Corelib/RunnableMethod.h>

#include <memory>

#include "NotifyBatch.h"
#include "ObserverList.h"

namespace TranscoderDevicePlugin {

// |O| is the host's observer interface and |kNotify| its notification operation (slot 0).
template <class O, void (O::*kNotify)(const typename O::Param&)>
class CObserverNotifier {
 public:
  using Observer = O;
  using Param = typename O::Param;

  bool AddObserver(O* pObserver) { return m_observers.Add(pObserver); }
  bool RemoveObserver(O* pObserver) { return m_observers.Remove(pObserver); }
  bool RemoveObserverSync(O* pObserver) { return m_observers.RemoveSync(pObserver); }

  // Queues |struParam| for the observers on the notify loop (with the open batch of this
  // thread, if any); false when the loop refused.
  bool PostNotify(const Param& struParam) {
    std::unique_ptr<Corelib::CTask> pTask(
        m_factory.NewRunnableMethod(&CObserverNotifier::NotifyObservers, struParam));
    return CNotifyBatch::PostTask(std::move(pTask));
  }

  // Run by the notification task on the notify loop.
  void NotifyObservers(const Param& struParam) {
    const Param struCopy = struParam;
    m_observers.Notify(kNotify, struCopy);
  }

 protected:
  CObserverNotifier() : m_factory(this) {}
  ~CObserverNotifier() = default;
  CObserverNotifier(const CObserverNotifier&) = delete;
  CObserverNotifier& operator=(const CObserverNotifier&) = delete;

 private:
  CObserverList<O> m_observers;
  // Declared last so that it is destroyed first: waiting tasks turn into no-ops before the
  // list goes.
  Corelib::CScopedRunnableMethodFactory<CObserverNotifier> m_factory;
};

}  // namespace TranscoderDevicePlugin
