/*
 * Returns the process-wide device task pool, created lazily.
 */
#include "WorkThread.h"

#include "LazyInstance.h"

namespace TranscoderDevicePlugin {

CDeviceTaskPool* GetDeviceTaskPool() { return details::CLazyInstance<CDeviceTaskPool>::Instance(); }

}  // namespace TranscoderDevicePlugin
