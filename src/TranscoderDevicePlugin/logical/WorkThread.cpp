#include "WorkThread.h"

#include "LazyInstance.h"

namespace TranscoderDevicePlugin {

CDeviceTaskPool* GetWorkThread() { return details::CLazyInstance<CDeviceTaskPool>::Instance(); }

}  // namespace TranscoderDevicePlugin
