#pragma once
// The stored row of a device, made from its settings (the texts cut to the record's widths).

#include <cstdint>
#include <string>

#include "DatabaseSession/RecordText.h"
#include "DatabaseSession/TranscoderDeviceInfo.h"
#include "DeviceLoginRecords.h"

namespace TranscoderDevicePlugin {

inline TranscoderDeviceInfo MakeDeviceRow(int32_t iID, const std::string& strName,
                                          const TranscoderDeviceLoginInfo& struLogin,
                                          const std::string& strSerialNo) {
  TranscoderDeviceInfo struRow;
  struRow.ID = iID;
  CopyText(struRow.Name, strName);
  struRow.LoginMode = struLogin.LoginMode;
  CopyText(struRow.LoginAddress, struLogin.LoginAddress);
  struRow.LoginPort = static_cast<uint16_t>(struLogin.LoginPort);
  CopyText(struRow.UserName, struLogin.UserName);
  CopyText(struRow.UserPwd, struLogin.UserPwd);
  CopyText(struRow.LoginServerID, struLogin.LoginServerID);
  CopyText(struRow.SN, strSerialNo);
  return struRow;
}

}  // namespace TranscoderDevicePlugin
