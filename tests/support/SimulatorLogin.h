#pragma once
// The login settings of one of transcoder-sim's devices: by address on loopback, as "admin".

#include <vorlan/Types.h>

#include <string>

#include "SimulatorProcess.h"

namespace simtest {

inline vorlan::DeviceLoginInfo DeviceLogin(const CSimulatorProcess& sim, int iDevice,
                                           const std::string& strPassword) {
  vorlan::DeviceLoginInfo struLogin;
  struLogin.LoginAddress = "127.0.0.1";
  struLogin.LoginPort = sim.DevicePort(iDevice);
  struLogin.UserName = "admin";
  struLogin.UserPwd = strPassword;
  return struLogin;
}

}  // namespace simtest
