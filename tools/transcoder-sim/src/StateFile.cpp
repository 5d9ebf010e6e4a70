/*
 * Converts the devices' stream maps and work modes to and from a JSON file. Loading uses Qt's JSON
 * parser and replaces each model's streams as a whole, matching file entries to devices by
 * position. Saving builds the text by hand and writes it through QSaveFile, so the old file stays
 * until the commit. Both sides share one layout: an object with a devices array, each holding
 * serial, workMode and a streams array of id, source and params, the records in lowercase hex.
 */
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

// Grows the string once, then writes two lowercase digits per byte, high nibble first; for
// example, byte 0x3A gives "3a".
void AppendHex(std::string& strOut, const uint8_t* pData, size_t nSize) {
  static const char kDigits[] = "0123456789abcdef";
  const size_t nAt = strOut.size();
  strOut.resize(nAt + 2 * nSize);
  for (size_t i = 0; i < nSize; ++i) {
    strOut[nAt + 2 * i] = kDigits[pData[i] >> 4];
    strOut[nAt + 2 * i + 1] = kDigits[pData[i] & 0x0F];
  }
}

// |strText| as a JSON string: quotes, backslashes and control characters escaped.
void AppendJsonString(std::string& strOut, const std::string& strText) {
  static const char kDigits[] = "0123456789abcdef";
  strOut += '"';
  for (const char c : strText) {
    const auto by = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      strOut += '\\';
      strOut += c;
    } else if (by < 0x20) {
      strOut += "\\u00";
      strOut += kDigits[by >> 4];
      strOut += kDigits[by & 0x0F];
    } else {
      strOut += c;
    }
  }
  strOut += '"';
}

// Fills the record from hex text of exactly its size.
template <size_t N>
bool FromHex(const QJsonValue& value, std::array<uint8_t, N>& record) {
  // A value that is not a string gives empty text and so 0 bytes, which fails the size check for
  // any nonzero N.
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
  // With no file yet, as on a first run, the devices keep their configured state.
  if (!file.exists()) {
    return true;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    strError = "cannot read state file " + strPath;
    return false;
  }
  // fromJson returns a null document for bad JSON. A null document is not an object, so a parse
  // error ends up here too.
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) {
    strError = "state file " + strPath + " is not a JSON object";
    return false;
  }
  const QJsonArray devices = document.object().value(QLatin1String("devices")).toArray();
  // The loop stops at the shorter of the two lists. Surplus file entries are ignored, and devices
  // beyond the file keep their configured streams.
  for (int i = 0; i < devices.size() && static_cast<size_t>(i) < vecDevices.size(); ++i) {
    CDeviceModel& device = *vecDevices[static_cast<size_t>(i)];
    // The map is built aside and moved in only once the whole array has passed. A bad entry
    // therefore leaves this device untouched, though devices before it have already been replaced.
    std::map<std::string, SStreamEntry> mapStreams;
    for (const QJsonValue& value :
         devices.at(i).toObject().value(QLatin1String("streams")).toArray()) {
      const QJsonObject object = value.toObject();
      const std::string strStreamId = object.value(QLatin1String("id")).toString().toStdString();
      SStreamEntry entry;
      // An entry needs a valid ID, both records at their exact sizes, and room under the capacity
      // counted over the entries accepted so far; with a capacity of 2, a third entry fails.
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
      // toInt(-1) turns a missing or non-integer value into -1, which the range check then
      // refuses.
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
  // The text is written directly: a document of objects for thousands of stream IDs cost
  // more than the write itself. The layout is the one LoadStateFile reads.
  size_t nStreams = 0;
  // The total number of streams only sizes the reservation below.
  for (CDeviceModel* pDevice : vecDevices) {
    nStreams += pDevice->Streams().size();
  }
  std::string strText;
  // The estimate allows 128 bytes per device plus one, and per stream 64 bytes for keys and ID
  // plus two hex digits per record byte, so a save rarely reallocates.
  strText.reserve(128 * (vecDevices.size() + 1) +
                  nStreams * (64 + 2 * (sizeof(SourceRecord) + sizeof(ParamsRecord))));
  strText += "{\"version\":1,\"devices\":[";
  for (size_t n = 0; n < vecDevices.size(); ++n) {
    CDeviceModel* pDevice = vecDevices[n];
    // A comma goes before every element but the first, here for devices and through bFirst for
    // streams.
    strText += n == 0 ? "{\"serial\":" : ",{\"serial\":";
    AppendJsonString(strText, pDevice->Settings().strSerial);
    strText += ",\"workMode\":" + std::to_string(pDevice->WorkMode()) + ",\"streams\":[";
    bool bFirst = true;
    // The map iterates in sorted ID order, so the same state always produces the same text.
    for (const auto& [strStreamId, entry] : pDevice->Streams()) {
      strText += bFirst ? "{\"id\":" : ",{\"id\":";
      bFirst = false;
      AppendJsonString(strText, strStreamId);
      strText += ",\"source\":\"";
      AppendHex(strText, entry.source.data(), entry.source.size());
      strText += "\",\"params\":\"";
      AppendHex(strText, entry.params.data(), entry.params.size());
      strText += "\"}";
    }
    strText += "]}";
  }
  strText += "]}";
  // QSaveFile writes a temporary file and renames it on commit, so a failure at any step leaves
  // the previous file in place. The owner-only permissions are set before any data is written.
  QSaveFile file(QString::fromStdString(strPath));
  if (!file.open(QIODevice::WriteOnly) ||
      !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      file.write(strText.data(), static_cast<qint64>(strText.size())) !=
          static_cast<qint64>(strText.size()) ||
      !file.commit()) {
    strError = "cannot write state file " + strPath;
    return false;
  }
  return true;
}

}  // namespace transim
