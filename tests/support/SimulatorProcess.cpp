/*
 * Starts the simulator as a forked child whose stdout is a pipe, reads its start lines until
 * "ready" to learn the device, IP-server and control ports, then talks to it over a loopback TCP
 * control connection. Start calls Stop first, so an object holds at most one child. ReadStartLines
 * passes each line to ParseLine, which fills m_vecDevices and the port fields. Control opens its
 * connection lazily through ConnectControl and keeps unread bytes in m_strControlBuffer between
 * calls; Stats, DeviceStats and StreamIDs are built on Control and parse the JSON after an "ok "
 * prefix. Stop ends the child, closes both descriptors and clears every parsed value.
 */
#include "SimulatorProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <cerrno>
#include <chrono>
#include <sstream>
#include <thread>

namespace simtest {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, clamped at 0 so that poll gets a non-negative timeout and
// returns at once after the deadline has passed; a negative poll timeout would mean waiting
// without limit.
int RemainingMs(Clock::time_point deadline) {
  // duration_cast truncates, so 0.9 ms left counts as 0 and the next poll does not wait.
  const auto remaining =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return remaining > 0 ? static_cast<int>(remaining) : 0;
}

// Reads what is available within the time left; 0 on end of file, -1 on time-out or error.
ssize_t ReadWithDeadline(int iFd, char* pBuffer, size_t nSize, Clock::time_point deadline) {
  // The loop only retries calls interrupted by a signal (EINTR); each retry polls with the time
  // left to the same deadline, so retries never lengthen the total wait.
  for (;;) {
    pollfd poller{iFd, POLLIN, 0};
    const int iReady = ::poll(&poller, 1, RemainingMs(deadline));
    if (iReady < 0 && errno == EINTR) {
      continue;
    }
    // 0 is a time-out and a negative value a poll error other than EINTR; the caller sees -1 for
    // both.
    if (iReady <= 0) {
      return -1;
    }
    // One read after readiness returns what is there, up to nSize, possibly part of a line;
    // callers buffer and split at '\n' themselves. Once the writer has closed, poll reports
    // readiness and read returns 0, which callers take as end of file.
    const ssize_t nRead = ::read(iFd, pBuffer, nSize);
    if (nRead < 0 && errno == EINTR) {
      continue;
    }
    return nRead;
  }
}

// Matches whole arguments only: "--control-port=5" does not count, and "--control-port 0" is then
// appended as well.
bool HasOption(const std::vector<std::string>& vecArgs, const char* pszOption) {
  for (const std::string& strArg : vecArgs) {
    if (strArg == pszOption) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Stopping here ends and reaps the child even when a test leaves early through a failed assertion.
CSimulatorProcess::~CSimulatorProcess() { Stop(); }

// TRANSCODER_SIM_PATH must be defined as a string when this file is compiled.
std::string CSimulatorProcess::ExecutablePath() { return TRANSCODER_SIM_PATH; }

// Stop first: a second Start replaces the running child and drops the ports parsed for the
// previous one.
bool CSimulatorProcess::Start(const std::vector<std::string>& vecArgs, int iTimeoutMs) {
  Stop();
  std::vector<std::string> vecFull{ExecutablePath()};
  vecFull.insert(vecFull.end(), vecArgs.begin(), vecArgs.end());
  // With port 0 the control port is not known in advance; it is learned from the child's "control"
  // start line, without which ReadStartLines fails at "ready".
  if (!HasOption(vecArgs, "--control-port")) {
    vecFull.insert(vecFull.end(), {"--control-port", "0"});
  }
  // Everything the child needs is prepared before fork: after it only exec-safe calls run.
  std::vector<char*> vecArgv;
  // The pointers point into vecFull's strings, so vecFull must not change from here until execv;
  // execv takes non-const char*, which data() of a non-const string gives.
  for (std::string& strArg : vecFull) {
    vecArgv.push_back(strArg.data());
  }
  // execv needs the argument array to end with a null pointer.
  vecArgv.push_back(nullptr);
  int arrPipe[2] = {-1, -1};
  // O_CLOEXEC keeps both pipe ends out of any program exec'd later; dup2 onto STDOUT_FILENO makes
  // a copy without that flag, so in the simulator only its stdout stays connected to the pipe.
  if (::pipe2(arrPipe, O_CLOEXEC) != 0) {
    return false;
  }
  // Taken before fork for the check in the child: if the parent died between fork and prctl, the
  // death signal would never come, and getppid then differs from this value.
  const pid_t parentPid = ::getpid();
  const pid_t pid = ::fork();
  // On a failed fork both pipe ends are closed so no descriptor is left behind.
  if (pid < 0) {
    ::close(arrPipe[0]);
    ::close(arrPipe[1]);
    return false;
  }
  // The child leaves with _exit, not exit, on any failure, so the test process's atexit handlers
  // and stream buffers do not run a second time in the copy; the parent then reads end of file on
  // the pipe.
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parentPid) {
      ::_exit(127);  // the parent is already gone
    }
    ::dup2(arrPipe[1], STDOUT_FILENO);
    // The simulator's stdin comes from /dev/null so it never reads the test's terminal; if that
    // open fails, the inherited stdin stays.
    const int iNull = ::open("/dev/null", O_RDONLY);
    if (iNull >= 0) {
      ::dup2(iNull, STDIN_FILENO);
    }
    ::execv(vecArgv[0], vecArgv.data());
    ::_exit(127);
  }
  ::close(arrPipe[1]);
  // The parent's write end has just been closed, so when the child exits or its exec fails no
  // writer is left and the read end reports end of file instead of waiting out the deadline.
  m_pid = pid;
  m_iStdout = arrPipe[0];
  // On failure Stop kills and reaps the child and resets the parsed state; StartOutput still holds
  // what it printed, for the failure message.
  if (!ReadStartLines(iTimeoutMs)) {
    Stop();
    return false;
  }
  return true;
}

// One deadline covers the whole start, not each read, so a child that writes slowly cannot stretch
// it; strPending holds a partial line carried over between reads.
bool CSimulatorProcess::ReadStartLines(int iTimeoutMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
  std::string strPending;
  char szBuffer[512];
  for (;;) {
    const ssize_t nRead = ReadWithDeadline(m_iStdout, szBuffer, sizeof(szBuffer), deadline);
    // 0 means the child closed stdout (it exited, or exec failed) and -1 means the deadline
    // passed.
    if (nRead <= 0) {
      return false;  // ended or too slow before "ready"
    }
    strPending.append(szBuffer, static_cast<size_t>(nRead));
    size_t nEnd = 0;
    // Splits off complete lines: a buffer "device 0 ...\ncont" yields the device line and keeps
    // "cont" for the next read.
    while ((nEnd = strPending.find('\n')) != std::string::npos) {
      const std::string strLine = strPending.substr(0, nEnd);
      strPending.erase(0, nEnd + 1);
      m_strStartOutput += strLine + "\n";
      // "ready" ends the start; it succeeds only when a "control" line gave a port, which Control
      // needs. Anything after "ready" in the same buffer is not kept.
      if (strLine == "ready") {
        return m_wControlPort != 0;
      }
      // ParseLine fails only on a device line that cannot be read or comes out of order.
      if (!ParseLine(strLine)) {
        return false;
      }
    }
  }
}

// A device line reads as: kind, index, a word, port, a word, serial, a word, then the rest of the
// line as the name, the three words being skipped unchecked. With one device already stored,
// "device 1 a 8001 b S2 c Side gate" gives port 8001, serial "S2" and name "Side gate".
bool CSimulatorProcess::ParseLine(const std::string& strLine) {
  std::istringstream stream(strLine);
  std::string strKind;
  std::string strWord;
  unsigned uPort = 0;
  stream >> strKind;
  if (strKind == "device") {
    SDevice device;
    size_t nIndex = 0;
    // The index must equal the number of devices read so far, so devices must arrive numbered 0,
    // 1, 2 in order; a gap or a repeat fails the start.
    if (!(stream >> nIndex >> strWord >> uPort >> strWord >> device.strSerial >> strWord) ||
        nIndex != m_vecDevices.size()) {
      return false;
    }
    // The port is narrowed to 16 bits without a range check: 70000 would become 4464.
    device.wPort = static_cast<uint16_t>(uPort);
    // std::ws skips the blanks before the name and getline then takes the rest of the line, inner
    // spaces included; a line without a name leaves strName empty.
    std::getline(stream >> std::ws, device.strName);
    m_vecDevices.push_back(device);
    return true;
  }
  // An "ipserver" or "control" line whose port cannot be read falls through to the final return
  // and is ignored.
  if (strKind == "ipserver" && stream >> strWord >> uPort) {
    m_wIPServerPort = static_cast<uint16_t>(uPort);
    return true;
  }
  if (strKind == "control" && stream >> strWord >> uPort) {
    m_wControlPort = static_cast<uint16_t>(uPort);
    return true;
  }
  return true;  // a line this helper does not know is no reason to fail
}

// SIGTERM, then a waitpid without blocking every 5 ms for up to 5 s, then SIGKILL and a blocking
// waitpid so the child is reaped in any case. Only a normal exit gives an exit code: an end by a
// signal, even the SIGTERM just sent, gives -1.
int CSimulatorProcess::Stop() {
  int iExitCode = -1;
  if (m_pid > 0) {
    ::kill(m_pid, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    int iStatus = 0;
    pid_t waited = 0;
    while ((waited = ::waitpid(m_pid, &iStatus, WNOHANG)) == 0 && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // waited is still 0 only when the child was running when the 5 s ran out.
    if (waited == 0) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, &iStatus, 0);
    } else if (waited == m_pid && WIFEXITED(iStatus)) {
      iExitCode = WEXITSTATUS(iStatus);
    }
    // The cleanup below runs also when no child was running, so Stop on a stopped object just
    // clears the state and returns -1.
    m_pid = -1;
  }
  CloseDescriptors();
  // Cleared so that DeviceCount, the ports and the device getters report 0 or empty after Stop.
  m_vecDevices.clear();
  m_wIPServerPort = 0;
  m_wControlPort = 0;
  return iExitCode;
}

// The control buffer goes with the socket: bytes left over from one connection do not belong to
// the answers of the next.
void CSimulatorProcess::CloseDescriptors() {
  if (m_iStdout >= 0) {
    ::close(m_iStdout);
    m_iStdout = -1;
  }
  if (m_iControl >= 0) {
    ::close(m_iControl);
    m_iControl = -1;
  }
  m_strControlBuffer.clear();
}

// An index outside 0..DeviceCount()-1, a negative one included, gives 0 here; DeviceSerial and
// DeviceName give an empty string the same way.
uint16_t CSimulatorProcess::DevicePort(int iIndex) const {
  return iIndex >= 0 && iIndex < DeviceCount() ? m_vecDevices[static_cast<size_t>(iIndex)].wPort
                                               : 0;
}

std::string CSimulatorProcess::DeviceSerial(int iIndex) const {
  return iIndex >= 0 && iIndex < DeviceCount() ? m_vecDevices[static_cast<size_t>(iIndex)].strSerial
                                               : std::string();
}

std::string CSimulatorProcess::DeviceName(int iIndex) const {
  return iIndex >= 0 && iIndex < DeviceCount() ? m_vecDevices[static_cast<size_t>(iIndex)].strName
                                               : std::string();
}

// Opened on the first Control and kept for later commands; after a send or read failure m_iControl
// is -1 again and the next call reconnects, to loopback at the port read at start.
bool CSimulatorProcess::ConnectControl() {
  if (m_iControl >= 0) {
    return true;
  }
  const int iSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (iSocket < 0) {
    return false;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(m_wControlPort);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A blocking connect with no time limit of its own.
  if (::connect(iSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(iSocket);
    return false;
  }
  m_iControl = iSocket;
  return true;
}

std::string CSimulatorProcess::Control(const std::string& strLine, int iTimeoutMs) {
  // Not running and not connectable both give "", the same answer as a failed command.
  if (m_pid <= 0 || !ConnectControl()) {
    return std::string();
  }
  const std::string strOut = strLine + "\n";
  size_t nSent = 0;
  // send may take only part of the line, so it is repeated until all is sent. MSG_NOSIGNAL makes a
  // closed peer return an error instead of raising SIGPIPE in the test process.
  while (nSent < strOut.size()) {
    const ssize_t n =
        ::send(m_iControl, strOut.data() + nSent, strOut.size() - nSent, MSG_NOSIGNAL);
    // Any failure to send, EINTR included, drops the connection; the next Control reconnects.
    if (n <= 0) {
      ::close(m_iControl);
      m_iControl = -1;
      return std::string();
    }
    nSent += static_cast<size_t>(n);
  }
  // The time limit starts after sending, so it covers only the wait for the answer.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(iTimeoutMs);
  char szBuffer[4096];
  size_t nEnd = 0;
  // The buffer is checked before reading, since an answer may already be there from an earlier
  // read; bytes after the first newline stay for the next call. A buffer "ok a\nok b\n" returns
  // "ok a" and keeps "ok b\n".
  while ((nEnd = m_strControlBuffer.find('\n')) == std::string::npos) {
    const ssize_t nRead = ReadWithDeadline(m_iControl, szBuffer, sizeof(szBuffer), deadline);
    // On a time-out or closed peer the connection and any partial answer are dropped, so a late
    // reply cannot be taken as the answer to the next command.
    if (nRead <= 0) {
      ::close(m_iControl);
      m_iControl = -1;
      m_strControlBuffer.clear();
      return std::string();
    }
    m_strControlBuffer.append(szBuffer, static_cast<size_t>(nRead));
  }
  std::string strAnswer = m_strControlBuffer.substr(0, nEnd);
  m_strControlBuffer.erase(0, nEnd + 1);
  return strAnswer;
}

// The answer must be "ok " followed by JSON; substr(3) drops the prefix. An answer such as "error
// ..." gives an empty object, and so does text that is not a JSON object, as QJsonDocument parses
// it.
QJsonObject CSimulatorProcess::Stats() {
  const std::string strAnswer = Control("stats");
  if (strAnswer.rfind("ok ", 0) != 0) {
    return QJsonObject();
  }
  return QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3))).object();
}

// Each call sends a fresh "stats"; a missing "devices" key or an index outside the array gives an
// empty object.
QJsonObject CSimulatorProcess::DeviceStats(int iIndex) {
  return Stats().value(QLatin1String("devices")).toArray().at(iIndex).toObject();
}

// Sends "list-stream-ids <index>" and expects an object whose "streamIds" array holds objects with
// an "id" string; an entry without one adds "".
std::vector<std::string> CSimulatorProcess::StreamIDs(int iIndex) {
  const std::string strAnswer = Control("list-stream-ids " + std::to_string(iIndex));
  std::vector<std::string> vecIDs;
  if (strAnswer.rfind("ok ", 0) != 0) {
    return vecIDs;
  }
  const QJsonObject object =
      QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3))).object();
  for (const QJsonValue& value : object.value(QLatin1String("streamIds")).toArray()) {
    vecIDs.push_back(value.toObject().value(QLatin1String("id")).toString().toStdString());
  }
  return vecIDs;
}

}  // namespace simtest
