#pragma once
// The thread rule "GUI thread only", checked where it is stated: a function that must run on
// the GUI thread begins with VORLAN_DCHECK_GUI_THREAD(). In a build that checks (without NDEBUG,
// or with VORLAN_THREAD_CHECKS, which the sanitizer builds set) a call from another thread
// is logged with the function's name and stops the program; otherwise the check is compiled out.
// Thread rules: any thread.

namespace TranscoderDevicePlugin {

// Whether the calling thread is the GUI thread: the thread of the application object, or,
// while there is none (the domain's tests), the thread that loaded the plug-in.
bool IsGuiThread();

namespace details {

// Logs the broken rule and aborts.
[[noreturn]] void OnNotGuiThread(const char* pszFunction, const char* pszFile, int iLine);

}  // namespace details
}  // namespace TranscoderDevicePlugin

#if !defined(NDEBUG) || defined(VORLAN_THREAD_CHECKS)
#define VORLAN_DCHECK_GUI_THREAD()                                                     \
  do {                                                                                 \
    if (!::TranscoderDevicePlugin::IsGuiThread()) {                                    \
      ::TranscoderDevicePlugin::details::OnNotGuiThread(__func__, __FILE__, __LINE__); \
    }                                                                                  \
  } while (false)
#else
#define VORLAN_DCHECK_GUI_THREAD() \
  do {                             \
  } while (false)
#endif
