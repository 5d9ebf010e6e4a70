#pragma once
// Runs transcoder-sim as a child process for a test: free loopback ports chosen by the
// system, the printed ports read back, control commands sent, the child always stopped.

#include <sys/types.h>

#include <QJsonObject>
#include <cstdint>
#include <string>
#include <vector>

namespace simtest {

class CSimulatorProcess {
 public:
  CSimulatorProcess() = default;
  ~CSimulatorProcess();
  CSimulatorProcess(const CSimulatorProcess&) = delete;
  CSimulatorProcess& operator=(const CSimulatorProcess&) = delete;

  // Starts the simulator with these arguments (plus "--control-port 0" unless given) and
  // waits for its "ready" line. The child is killed if this process dies, as long as the
  // thread that called Start is alive; start it from the test's own thread.
  bool Start(const std::vector<std::string>& vecArgs, int iTimeoutMs = 5000);
  // Asks the simulator to end (SIGTERM), waits, kills it when it does not; returns its exit
  // code, or -1 when it had to be killed or was not running.
  int Stop();
  bool IsRunning() const { return m_pid > 0; }
  // The child's process ID (-1 when not running), for what /proc tells of it.
  pid_t Pid() const { return m_pid; }

  int DeviceCount() const { return static_cast<int>(m_vecDevices.size()); }
  uint16_t DevicePort(int iIndex) const;
  std::string DeviceSerial(int iIndex) const;
  std::string DeviceName(int iIndex) const;
  uint16_t IPServerPort() const { return m_wIPServerPort; }
  uint16_t ControlPort() const { return m_wControlPort; }

  // Sends one control command; the answer line without its newline, "" on failure.
  std::string Control(const std::string& strLine, int iTimeoutMs = 5000);
  // The counters of "stats"; empty when the command failed.
  QJsonObject Stats();
  // One device's entry of Stats().
  QJsonObject DeviceStats(int iIndex);
  // The stream IDs device |iIndex| holds, in its order ("list-stream-ids").
  std::vector<std::string> StreamIDs(int iIndex);
  // Everything the child wrote to stdout before "ready" (for failure messages).
  const std::string& StartOutput() const { return m_strStartOutput; }

  static std::string ExecutablePath();

 private:
  struct SDevice {
    uint16_t wPort = 0;
    std::string strSerial;
    std::string strName;
  };

  bool ReadStartLines(int iTimeoutMs);
  bool ParseLine(const std::string& strLine);
  bool ConnectControl();
  void CloseDescriptors();

  pid_t m_pid = -1;
  int m_iStdout = -1;
  int m_iControl = -1;
  std::string m_strStartOutput;
  std::string m_strControlBuffer;
  std::vector<SDevice> m_vecDevices;
  uint16_t m_wIPServerPort = 0;
  uint16_t m_wControlPort = 0;
};

}  // namespace simtest
