/*
 * Returns the work-thread loop object that details::CLazyInstance holds, for callers on any
 * thread.
 */
#include "WorkThread.h"

#include <Corelib/MessageLoop.h>

#include "LazyInstance.h"

namespace TranscoderDevicePlugin {

Corelib::CMessageLoopWorkThread* GetWorkThread() {
  return details::CLazyInstance<Corelib::CMessageLoopWorkThread>::Instance();
}

}  // namespace TranscoderDevicePlugin
