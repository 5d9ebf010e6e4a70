/*
 * Uses the self-pipe pattern: the signal handler writes one byte into one end of a local socket
 * pair, and a QSocketNotifier on the other end wakes the event loop, where the byte is read and
 * SignalTermination is emitted.
 */
#include "UnixSignalWatcher.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace VorlanClient {

namespace {
int s_aiSocketPair[2] = {-1, -1};
}  // namespace

CUnixSignalWatcher::CUnixSignalWatcher(QObject* pParent) : QObject(pParent) {
  // When the pair cannot be made, no handlers are installed and both signals keep their default
  // action.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_aiSocketPair) != 0) {
    return;
  }
  m_pNotifier = new QSocketNotifier(s_aiSocketPair[1], QSocketNotifier::Read, this);
  connect(m_pNotifier, &QSocketNotifier::activated, this, &CUnixSignalWatcher::OnNotifierActivated);
  struct sigaction action = {};
  action.sa_handler = &CUnixSignalWatcher::HandleSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

CUnixSignalWatcher::~CUnixSignalWatcher() {
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  delete m_pNotifier;
  for (int& iDescriptor : s_aiSocketPair) {
    if (iDescriptor >= 0) {
      ::close(iDescriptor);
      iDescriptor = -1;
    }
  }
}

void CUnixSignalWatcher::HandleSignal(int) {
  const char cByte = 1;
  // Only async-signal-safe calls here; a full pipe just drops the byte.
  const ssize_t nWritten = ::write(s_aiSocketPair[0], &cByte, 1);
  static_cast<void>(nWritten);
}

void CUnixSignalWatcher::OnNotifierActivated() {
  char cByte = 0;
  // Reads one byte per activation, so a second byte still waiting makes the notifier fire again.
  const ssize_t nRead = ::read(s_aiSocketPair[1], &cByte, 1);
  static_cast<void>(nRead);
  emit SignalTermination();
}

}  // namespace VorlanClient
