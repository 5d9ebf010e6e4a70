#include "StateFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstring>

#include "DeviceModel.h"

namespace transim {

namespace {

QString ToHex(const uint8_t* pData, size_t nSize) {
  return QString::fromLatin1(
      QByteArray(reinterpret_cast<const char*>(pData), static_cast<int>(nSize)).toHex());
}

// Fills the record from hex text of exactly its size.
template <size_t N>
bool FromHex(const QJsonValue& value, std::array<uint8_t, N>& record) {
  const QByteArray bytes = QByteArray::fromHex(value.toString().toLatin1());
  if (static_cast<size_t>(bytes.size()) != N) {
    return false;
  }
  std::memcpy(record.data(), bytes.constData(), N);
  return true;
}

}  // namespace

bool LoadStateFile(const std::string& strPath, const std::vector<CDeviceModel*>& vecDevices,
                   std::string& strError) {
  QFile file(QString::fromStdString(strPath));
  if (!file.exists()) {
    return true;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    strError = "cannot read state file " + strPath;
    return false;
  }
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) {
    strError = "state file " + strPath + " is not a JSON object";
    return false;
  }
  const QJsonArray devices = document.object().value(QLatin1String("devices")).toArray();
  for (int i = 0; i < devices.size() && static_cast<size_t>(i) < vecDevices.size(); ++i) {
    CDeviceModel& device = *vecDevices[static_cast<size_t>(i)];
    std::map<std::string, SStreamEntry> mapStreams;
    for (const QJsonValue& value :
         devices.at(i).toObject().value(QLatin1String("streams")).toArray()) {
      const QJsonObject object = value.toObject();
      const std::string strStreamId = object.value(QLatin1String("id")).toString().toStdString();
      SStreamEntry entry;
      if (!IsValidStreamId(strStreamId) ||
          !FromHex(object.value(QLatin1String("source")), entry.source) ||
          !FromHex(object.value(QLatin1String("params")), entry.params) ||
          mapStreams.size() >= device.Settings().dwCapacity) {
        strError = "state file " + strPath + ": bad or surplus stream entry for device " +
                   std::to_string(i);
        return false;
      }
      mapStreams[strStreamId] = entry;
    }
    device.Streams() = std::move(mapStreams);
    // Files written before the work mode was kept have none: the configured mode stays.
    const QJsonValue valueMode = devices.at(i).toObject().value(QLatin1String("workMode"));
    if (!valueMode.isUndefined()) {
      const int iMode = valueMode.toInt(-1);
      if (iMode < 0 || iMode > WorkModeLayout::kHighestMode) {
        strError = "state file " + strPath + ": bad work mode for device " + std::to_string(i);
        return false;
      }
      device.SetWorkMode(static_cast<uint8_t>(iMode));
    }
  }
  return true;
}

bool SaveStateFile(const std::string& strPath, const std::vector<CDeviceModel*>& vecDevices,
                   std::string& strError) {
  QJsonArray devices;
  for (CDeviceModel* pDevice : vecDevices) {
    QJsonArray streams;
    for (const auto& [strStreamId, entry] : pDevice->Streams()) {
      QJsonObject stream;
      stream.insert(QLatin1String("id"), QString::fromStdString(strStreamId));
      stream.insert(QLatin1String("source"), ToHex(entry.source.data(), entry.source.size()));
      stream.insert(QLatin1String("params"), ToHex(entry.params.data(), entry.params.size()));
      streams.append(stream);
    }
    QJsonObject device;
    device.insert(QLatin1String("serial"), QString::fromStdString(pDevice->Settings().strSerial));
    device.insert(QLatin1String("streams"), streams);
    device.insert(QLatin1String("workMode"), pDevice->WorkMode());
    devices.append(device);
  }
  QJsonObject top;
  top.insert(QLatin1String("version"), 1);
  top.insert(QLatin1String("devices"), devices);
  QSaveFile file(QString::fromStdString(strPath));
  if (!file.open(QIODevice::WriteOnly) ||
      !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      file.write(QJsonDocument(top).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
    strError = "cannot write state file " + strPath;
    return false;
  }
  return true;
}

}  // namespace transim
