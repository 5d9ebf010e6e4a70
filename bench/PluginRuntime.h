#pragma once
// The plug-in's runtime as Init leaves it (checked database, hub, work thread, loaded device
// manager) in a temporary data directory, for the benchmarks of the configuration dialog.
// GUI thread only: Start() after the QApplication exists, Stop() before it goes, with every
// device reference of the benchmark already dropped.

#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace TranscoderDevicePlugin {
class CNetworkDataHub;
}

namespace benchsupport {

class CPluginRuntime {
 public:
  CPluginRuntime();
  ~CPluginRuntime();
  CPluginRuntime(const CPluginRuntime&) = delete;
  CPluginRuntime& operator=(const CPluginRuntime&) = delete;

  // false when the database could not be made.
  bool Start();
  void Stop();

 private:
  QTemporaryDir m_dirHome;
  std::unique_ptr<TranscoderDevicePlugin::CNetworkDataHub> m_pHub;
};

// The main of a benchmark program of the configuration dialog: an offscreen QApplication and
// the plug-in's runtime around the registered benchmarks. |fnDropDevices| runs after them,
// before the runtime stops (the benchmark lets go of its devices); |fnAfterStop| after it (the
// simulator stops). Answers the program's exit code.
int RunWithPluginRuntime(int argc, char** argv, const std::function<void()>& fnDropDevices,
                         const std::function<void()>& fnAfterStop);

}  // namespace benchsupport
