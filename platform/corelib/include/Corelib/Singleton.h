#pragma once
// One process-wide instance of T, created on first use and destroyed at static destruction.
// Thread rules: Instance() may be called from any thread; construction happens once.
//
// A template's static lives in every module that instantiates it. For the types Corelib
// provides, the one instantiation is inside Corelib (declared extern below), so the host and
// every plug-in reach the same object. Other libraries should do the same for their types.

#include <Corelib/CorelibExport.h>

namespace Corelib {

template <class T>
class CSingleton {
 public:
  static T* Instance();

  CSingleton() = delete;
};

template <class T>
T* CSingleton<T>::Instance() {
  // A function-local static: thread-safe construction, destruction at exit or unload.
  static T s_instance;
  return &s_instance;
}

namespace details {
class CLog;
}
class CMessageLoopForNotify;

extern template class CORELIB_EXPORT CSingleton<details::CLog>;
extern template class CORELIB_EXPORT CSingleton<CMessageLoopForNotify>;

}  // namespace Corelib
