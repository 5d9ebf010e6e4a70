#pragma once
// Tasks that call a member function of an object for as long as the object's factory lives.
// The factory is a member of the object; destroying it (or RevokeAll()) turns every task it
// made into a no-op, so tasks still waiting in a loop never touch a dead object.
// Thread rules: tasks are made on any thread and run on one loop thread; the object must not
// be destroyed while one of its tasks runs.

#include <Corelib/NonThreadSafe.h>
#include <Corelib/Task.h>
#include <Corelib/WeakReference.h>

#include <tuple>
#include <type_traits>
#include <utility>

namespace Corelib {

template <class T, class Method, class Params>
class RunnableMethod;

// Calls (object->*method)(params...) when run, unless cancelled or the object's factory has
// gone. Holds a weak pointer to the object and a copy of the parameters.
template <class T, class Method, class... Params>
class RunnableMethod<T, Method, std::tuple<Params...>> : public CCancelableTask {
 public:
  RunnableMethod(const CWeakPtr<T>& wpObject, Method method, std::tuple<Params...> params)
      : m_wpObject(wpObject), m_method(method), m_params(std::move(params)) {}

  void Run() override {
    T* pObject = m_wpObject.get();
    if (pObject == nullptr) {
      return;
    }
    Call(pObject, std::index_sequence_for<Params...>());
  }

  void Cancel() override { m_wpObject.reset(); }

 private:
  template <size_t... I>
  void Call(T* pObject, std::index_sequence<I...>) {
    (pObject->*m_method)(std::get<I>(m_params)...);
  }

  CWeakPtr<T> m_wpObject;
  Method m_method;
  std::tuple<Params...> m_params;
};

template <class T>
class CScopedRunnableMethodFactory : private CNoncopyable {
 public:
  explicit CScopedRunnableMethodFactory(T* pObject) : m_pObject(pObject) {}
  // Invalidates every task and weak pointer handed out.
  ~CScopedRunnableMethodFactory() { m_owner.Invalidate(); }

  CWeakPtr<T> GetWeakPtr() const { return CWeakPtr<T>(m_owner.GetRef(), m_pObject); }

  // A heap task for a loop's PostTask; |args| are copied into it.
  template <class Method, class... Args>
  CCancelableTask* NewRunnableMethod(Method method, const Args&... args) {
    using Task = RunnableMethod<T, Method, std::tuple<std::decay_t<Args>...>>;
    return new Task(GetWeakPtr(), method, std::make_tuple(args...));
  }

  // Turns the tasks made so far into no-ops; later tasks work again.
  void RevokeAll() { m_owner.Invalidate(); }
  // true while a task or weak pointer made since the last revocation may still exist.
  bool HasPendingTasks() const { return m_owner.HasRefs(); }

 private:
  details::CWeakReferenceOwner m_owner;
  T* m_pObject;
};

}  // namespace Corelib
