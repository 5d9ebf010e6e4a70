#pragma once
// Process-wide instances of the host's objects.
//
// CObjectSingleton<T>: one T, created on first use (thread-safe) and destroyed at static
// destruction. For plain objects such as controllers.
// CUiSingleton<T>: one T created with new on first use and never destroyed, because a widget
// must not outlive QApplication and static destruction runs after it is gone. Call
// Instance() on the GUI thread only.
// T may keep its constructor private and befriend the singleton class.
//
// A template's static lives in every module that instantiates it, so the host and a plug-in
// would each get their own T. The library that owns T therefore instantiates the singleton
// once and everybody else refers to that instantiation:
//
//   // in T's header, after T, at global scope:
//   VORLAN_DECLARE_SINGLETON_EXPORT(CUiSingleton, MyLib::CThing, MYLIB_EXPORT);
//   // in the owning library's .cpp, at global scope:
//   VORLAN_DEFINE_SINGLETON_EXPORT(CUiSingleton, MyLib::CThing);

namespace VorlanGUIToolkit {

template <class T>
class CObjectSingleton {
 public:
  static T* Instance();

  CObjectSingleton() = delete;
};

template <class T>
class CUiSingleton {
 public:
  static T* Instance();

  CUiSingleton() = delete;
};

// Defined out of the class so that they are not inline: an extern template declaration
// then keeps other modules from instantiating their own copy.
template <class T>
T* CObjectSingleton<T>::Instance() {
  static T s_instance;
  return &s_instance;
}

template <class T>
T* CUiSingleton<T>::Instance() {
  static T* const s_pInstance = new T();
  return s_pInstance;
}

}  // namespace VorlanGUIToolkit

// Singleton is CObjectSingleton or CUiSingleton; T is the fully qualified type.
#define VORLAN_DECLARE_SINGLETON_EXPORT(Singleton, T, EXPORT) \
  extern template class EXPORT VorlanGUIToolkit::Singleton<T>
#define VORLAN_DEFINE_SINGLETON_EXPORT(Singleton, T) template class VorlanGUIToolkit::Singleton<T>
