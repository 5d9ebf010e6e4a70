#pragma once
// The plug-in's device workers: login, logout and guard tasks run there, the tasks of one
// device in order, priority tasks first, different devices at the same time. Started by Init
// and stopped by Uninit; the object itself lives until the library is unloaded.
// GetDeviceTaskPool() may be called from any thread.

#include "DeviceTaskPool.h"

namespace TranscoderDevicePlugin {

CDeviceTaskPool* GetDeviceTaskPool();

}  // namespace TranscoderDevicePlugin
