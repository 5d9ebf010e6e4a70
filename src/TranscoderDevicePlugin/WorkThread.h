#pragma once
// The plug-in's own work-thread loop: login, logout and guard tasks run there one at a
// time, priority tasks first. Started by Init and stopped by Uninit; the object itself
// lives until the library is unloaded. GetWorkThread() may be called from any thread.

namespace Corelib {
class CMessageLoopWorkThread;
}

namespace TranscoderDevicePlugin {

Corelib::CMessageLoopWorkThread* GetWorkThread();

}  // namespace TranscoderDevicePlugin
