// transcoder-sim: simulated transcoder devices and an IP server on loopback, for tests,
// benchmarks and the demo. See README.md for the command line and the control commands.

#include <csignal>
#include <cstdio>
#include <iostream>

#include "Simulator.h"

int main(int argc, char** argv) {
  // A peer that closes early must not kill the process through SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> vecArgs(argv + 1, argv + argc);
  transim::SSimSettings settings;
  std::string strError;
  switch (transim::LoadSettings(vecArgs, settings, strError)) {
    case transim::ESettingsResult::Help:
      std::cout << transim::UsageText();
      return 0;
    case transim::ESettingsResult::Error:
      std::cerr << "transcoder-sim: " << strError << "\n" << transim::UsageText();
      return 2;
    case transim::ESettingsResult::Ok:
      break;
  }
  transim::CSimulator simulator(std::move(settings));
  if (!simulator.Start(strError)) {
    std::cerr << "transcoder-sim: " << strError << std::endl;
    return 1;
  }
  simulator.PrintPorts(stdout);
  return simulator.Run();
}
