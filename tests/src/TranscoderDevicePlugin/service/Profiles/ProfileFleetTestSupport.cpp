/*
 * Stands up three simulated transcoders for the profile tests and lets the tests inspect and
 * change what the simulator holds. SetUp writes a JSON config into a temporary directory: a shared
 * password and, for each device, a serial, a name, a one-resolution capability and zero-padded
 * stream IDs. It then starts the simulator on that config, creates one plug-in device per
 * simulated one and waits for every login. Held and HeldAll read per-stream blocks back over the
 * simulator's control port, and SetSource writes a source through that same port. The Hex helpers
 * render raw structs as text so tests can compare bytes. StoreStreamIDs needs the logged-in
 * devices from SetUp and builds its stream strings the same way SetUp does.
 */
#include "ProfileFleetTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstring>

#include "SimulatorLogin.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace pagetest {

using namespace TranscoderDevicePlugin;

namespace {

// The simulator config and every DeviceLogin take this one value, so the plug-in logs in with the
// password the simulator was started with.
constexpr const char* kPassword = "Profile-Sim-Pass-3";

QJsonObject Resolution(int iValue, const char* szName, int iMin, int iMax,
                       const QJsonArray& arrBitrates, const QJsonArray& arrFrameRates) {
  return QJsonObject{{"value", iValue},         {"name", szName},
                     {"minBitrate", iMin},      {"maxBitrate", iMax},
                     {"bitrates", arrBitrates}, {"frameRates", arrFrameRates}};
}

// Wraps one resolution entry in a version-1 capability whose other lists are identical for every
// device, so the devices differ only in their resolution entry.
QJsonObject Capability(const QJsonObject& objResolution) {
  return QJsonObject{{"version", 1},
                     {"resolutions", QJsonArray{objResolution}},
                     {"formatTypes", QJsonArray{2, 3, 4}},
                     {"videoEncodeTypes", QJsonArray{1, 2}},
                     {"audioEncodeTypes", QJsonArray{1, 2}},
                     {"frameTypes", QJsonArray{0, 2}},
                     {"complexities", QJsonArray{0, 1, 2}},
                     {"autoParameters", QJsonArray{}}};
}

}  // namespace

void CProfileFleetTest::SetUp() {
  CPageTest::SetUp();
  ASSERT_TRUE(m_dir.isValid());
  // Indexed like DeviceName. Device 1 has another resolution with fewer bitrate and frame-rate
  // codes. Device 2 has device 0's resolution but only bitrate codes 24 and 25, without -1.
  const QJsonObject arrCapabilities[kDevices] = {
      Capability(Resolution(27, "1920*1080", 256, 8192, {23, 24, 25, -1}, {0, 10, 13})),
      Capability(Resolution(19, "1280*720", 64, 2048, {15, 19, 23}, {0, 10})),
      Capability(Resolution(27, "1920*1080", 256, 8192, {24, 25}, {0, 10, 13})),
  };
  QJsonArray arrDevices;
  for (int i = 0; i < kDevices; ++i) {
    QJsonArray arrStreams;
    for (int n = 0; n < StreamsPerDevice(); ++n) {
      // IDs read d<device>s<index padded to five digits>; for example, device 1, stream 7 gives
      // d1s00007. StoreStreamIDs rebuilds the same strings so they match.
      arrStreams.append(QStringLiteral("d%1s%2").arg(i).arg(n, 5, 10, QLatin1Char('0')));
    }
    arrDevices.append(QJsonObject{{"serial", QStringLiteral("PRF%1").arg(i)},
                                  {"name", QString::fromStdString(DeviceName(i))},
                                  {"capability", arrCapabilities[i]},
                                  {"streamIds", arrStreams}});
  }
  const QJsonObject objConfig{{"password", kPassword}, {"devices", arrDevices}};
  QFile file(m_dir.filePath("sim.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QJsonDocument(objConfig).toJson());
  // Closing flushes the JSON to disk before the simulator process is started and reads it.
  file.close();
  ASSERT_TRUE(m_sim.Start({"--config", file.fileName().toStdString()})) << m_sim.StartOutput();
  for (int i = 0; i < kDevices; ++i) {
    CTranscoderDeviceManager::DeviceRef srDevice;
    ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(
        srDevice, DeviceName(i), simtest::DeviceLogin(m_sim, i, kPassword)));
    srDevice->Login(false, true);
    m_vecDevices.push_back(srDevice);
  }
  // The waits begin only after every login has been started; a device counts as logged in once its
  // user ID is non-negative.
  for (const auto& srDevice : m_vecDevices) {
    ASSERT_TRUE(PumpUntil([&] { return srDevice->GetUserID() >= 0; }));
  }
}

void CProfileFleetTest::TearDown() {
  m_vecDevices.clear();
  CPageTest::TearDown();
  m_sim.Stop();
}

// Bitrate code 23 is absent from device 2's list {24, 25}, and frameRate 13 is absent from device
// 1's {0, 10}. Only frameRate is in setClamp, so only the frame rate may be replaced by a nearest
// value.
TranscodeProfile CProfileFleetTest::SampleProfile() {
  TranscodeProfile profile;
  profile.strName = "Sample";
  profile.mapParams = {{"bitrate", 23}, {"frameRate", 13}, {"iFrameInterval", 100}};
  profile.setClamp = {"frameRate"};
  return profile;
}

std::vector<FleetDevice> CProfileFleetTest::Fleet(const std::string& strGlob) {
  std::vector<FleetDevice> vecFleet;
  for (const auto& srDevice : m_vecDevices) {
    FleetDevice device = MakeFleetDevice(srDevice);
    device.strGlob = strGlob;
    vecFleet.push_back(std::move(device));
  }
  return vecFleet;
}

std::map<std::string, std::string> CProfileFleetTest::Held(int iDevice, const char* szBlock) {
  std::map<std::string, std::string> mapHeld;
  for (const std::string& strID : m_sim.StreamIDs(iDevice)) {
    const std::string strAnswer = m_sim.Control("stream " + std::to_string(iDevice) + " " + strID);
    // The first three characters of the answer are skipped and the rest is parsed as JSON. If it
    // does not parse, the object is empty and the stream maps to an empty string, as it also does
    // when the block is missing.
    const QJsonObject obj =
        QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3))).object();
    mapHeld[strID] = obj.value(QLatin1String(szBlock)).toString().toStdString();
  }
  return mapHeld;
}

std::vector<std::map<std::string, std::string>> CProfileFleetTest::HeldAll(const char* szBlock) {
  std::vector<std::map<std::string, std::string>> vecHeld;
  for (int i = 0; i < kDevices; ++i) {
    vecHeld.push_back(Held(i, szBlock));
  }
  return vecHeld;
}

std::string CProfileFleetTest::Hex(const TranscodeParams& struParams) {
  return QByteArray(reinterpret_cast<const char*>(&struParams), sizeof(struParams))
      .toHex()
      .toStdString();
}

std::string CProfileFleetTest::Hex(const StreamSource& struSource) {
  return QByteArray(reinterpret_cast<const char*>(&struSource), sizeof(struSource))
      .toHex()
      .toStdString();
}

StreamSource CProfileFleetTest::CameraSource(uint8_t byType, int iCamera) {
  // Value-initialised, so every byte the branches leave alone is zero, and the header fields are
  // written through struDirect for both layouts. memcpy copies the user name and password without
  // a terminator; the zeroed buffer supplies it. Any type other than kSourceTypeDirect takes the
  // via-server layout.
  StreamSource struSource{};
  struSource.struDirect.dwSize = sizeof(StreamSource);
  struSource.struDirect.bySourceType = byType;
  struSource.struDirect.byEnable = 1;
  if (byType == kSourceTypeDirect) {
    StreamSourceDirect& struDirect = struSource.struDirect;
    std::snprintf(struDirect.szAddress, sizeof(struDirect.szAddress), "10.0.0.%d", iCamera);
    struDirect.wPort = 8000;
    struDirect.dwChannel = 1;
    std::memcpy(struDirect.szUserName, "viewer", 6);
    std::memcpy(struDirect.szPassword, "Cam-Secret-1", 12);
  } else {
    StreamSourceViaServer& struVia = struSource.struViaServer;
    std::memcpy(struVia.szServerAddress, "10.0.1.1", 8);
    struVia.wServerPort = 554;
    std::snprintf(struVia.szDeviceAddress, sizeof(struVia.szDeviceAddress), "10.0.0.%d", iCamera);
    struVia.wDevicePort = 8000;
    struVia.byChannel = 1;
    std::memcpy(struVia.szUserName, "viewer", 6);
    std::memcpy(struVia.szPassword, "Cam-Secret-2", 12);
  }
  return struSource;
}

void CProfileFleetTest::SetSource(int iDevice, const std::string& strStreamID,
                                  const StreamSource& struSource) {
  const std::string strAnswer = m_sim.Control("set-stream " + std::to_string(iDevice) + " " +
                                              strStreamID + " source " + Hex(struSource));
  // rfind at position 0 is a starts-with test, and the whole answer becomes the failure message.
  ASSERT_EQ(strAnswer.rfind("ok", 0), 0u) << strAnswer;
}

std::string CProfileFleetTest::DeviceName(int iDevice) const {
  static const char* const kNames[kDevices] = {"Wide", "Narrow", "Fixed"};
  return kNames[iDevice];
}

void CProfileFleetTest::StoreStreamIDs() {
  for (int i = 0; i < kDevices; ++i) {
    for (int n = 0; n < StreamsPerDevice(); ++n) {
      // The maximum is read again for each stream, so each new ID follows whatever was stored
      // last.
      const auto id = static_cast<vorlan::ID>(TranscoderStreamIDInfoSession::GetMaxID() + 1);
      CTranscoderDevice::StreamIDRef srStream;
      // The number is 1000 * device + index; for example, device 2, stream 5 gives 2005. The
      // stream string matches the one SetUp gave the simulator.
      ASSERT_TRUE(m_vecDevices[static_cast<size_t>(i)]->AddStreamIDInfo(
          srStream, id, 1000 * i + n, "Gate " + std::to_string(n),
          QStringLiteral("d%1s%2").arg(i).arg(n, 5, 10, QLatin1Char('0')).toStdString()));
    }
  }
}

}  // namespace pagetest
