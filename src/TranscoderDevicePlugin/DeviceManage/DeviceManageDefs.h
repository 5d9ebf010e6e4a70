#pragma once
// Values shared by the device management page, its models and its views.

#include <Qt>

#include "logical/PluginName.h"

namespace TranscoderDevicePlugin {

// Header text alignment of the device lists.
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Item roles of the device lists.
constexpr int kRoleDeviceID = Qt::UserRole + 1;       // 257: device ID (unsigned)
constexpr int kRoleSortKey = Qt::UserRole + 140;      // 396: sort key of IP and state columns
constexpr int kRoleStatusIndex = Qt::UserRole + 540;  // 796: an index with a status tip

// Columns of the management list.
enum : int {
  kColumnName = 0,
  kColumnIP = 1,
  kColumnSerial = 2,
  kColumnNetState = 3,
  kDeviceColumnCount = 4,
};

// Roles and columns of the online list.
constexpr int kRoleOnlinePort = Qt::UserRole + 1000;    // column 0: port as decimal text
constexpr int kRoleOnlineSerial = Qt::UserRole + 1001;  // column 3: serial number (row key)
constexpr int kRoleOnlineManaged = Qt::UserRole;        // column 3: already managed (bool)
enum : int {
  kOnlineColumnIP = 0,
  kOnlineColumnType = 1,
  kOnlineColumnPort = 2,
  kOnlineColumnSerial = 3,
  kOnlineColumnAdded = 4,
};

constexpr int kMaxManagedDevices = 64;
// Port fields: at most five digits, 1 to 65535 typed, kMinPort to 65535 accepted; a device's
// password at most 16 characters.
constexpr int kPortDigits = 5;
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 65535;
constexpr int kMaxDevicePasswordLength = 16;
// Host setting: where discovery inquiries go ("a.b.c.d:port,..."); empty keeps the
// library's choice (VORLAN_DSCO_TARGET, else loopback).
constexpr int kConfigKeyDiscoveryTargets = 23;
constexpr int kPermissionDeviceManage = 308;
constexpr int kPermissionRemoteConfig = 101;
constexpr const char* kDragFormat = "DeviceMrg/Drag";

constexpr const char* kIconOffline = ":/Vorlan/Icon/Images/Public/Icon/NetworkOffline.png";
constexpr const char* kIconOnline = ":/Vorlan/Icon/Images/Public/Icon/NetworkAbnormal.png";
constexpr const char* kIconTranscoder = ":/Vorlan/Tree/Images/Public/Control/Tree/Transcoder.png";

}  // namespace TranscoderDevicePlugin
