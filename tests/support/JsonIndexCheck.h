#pragma once
// Whether the backup reader's JSON index reads a text as QJsonDocument::fromJson does: the
// same texts taken, the same refused with the same error at the same byte, and every value
// the same (kind, number, text, list elements,
// and for each ASCII member name the last member of that name). For the tests and the fuzzer.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <string>
#include <vector>

#include "TranscoderConfig/Backup/BackupJsonIndex.h"

namespace testsupport {

namespace jsonindexcheck {

using TranscoderDevicePlugin::details::CJsonIndex;

inline bool IsAscii(const QString& strText) {
  for (const QChar c : strText) {
    if (c.unicode() >= 0x80) {
      return false;
    }
  }
  return true;
}

// Empty when |iValue| reads as |value|, else where and how they differ.
inline std::string Difference(const CJsonIndex& index, uint32_t iValue, const QJsonValue& value,
                              const std::string& strPath) {
  using Kind = CJsonIndex::Kind;
  switch (value.type()) {
    case QJsonValue::Null:
      return index.Is(iValue, Kind::kNull) ? std::string() : strPath + ": not null";
    case QJsonValue::Bool:
      return index.Is(iValue, value.toBool() ? Kind::kTrue : Kind::kFalse)
                 ? std::string()
                 : strPath + ": not the same true or false";
    case QJsonValue::Double:
      return index.Is(iValue, Kind::kNumber) && index.Number(iValue) == value.toDouble()
                 ? std::string()
                 : strPath + ": not the same number";
    case QJsonValue::String: {
      if (!index.Is(iValue, Kind::kString) || index.Text(iValue) != value.toString()) {
        return strPath + ": not the same text";
      }
      const char* pAscii = nullptr;
      size_t nLength = 0;
      if (index.AsciiText(iValue, pAscii, nLength) &&
          QString::fromLatin1(pAscii, static_cast<int>(nLength)) != value.toString()) {
        return strPath + ": not the same ASCII text";
      }
      return std::string();
    }
    case QJsonValue::Array: {
      const QJsonArray arr = value.toArray();
      if (!index.Is(iValue, Kind::kArray) ||
          index.Count(iValue) != static_cast<uint32_t>(arr.size())) {
        return strPath + ": not the same list";
      }
      uint32_t iElement = index.FirstElement(iValue);
      for (int i = 0; i < arr.size(); ++i, iElement = index.NextElement(iValue, iElement)) {
        const std::string strDifference =
            Difference(index, iElement, arr.at(i), strPath + "[" + std::to_string(i) + "]");
        if (!strDifference.empty()) {
          return strDifference;
        }
      }
      return std::string();
    }
    case QJsonValue::Object: {
      const QJsonObject obj = value.toObject();
      if (!index.Is(iValue, Kind::kObject) ||
          index.Count(iValue) < static_cast<uint32_t>(obj.size())) {
        return strPath + ": not the same object";
      }
      // Every ASCII name Qt sees, and the backup's names, which Qt may not see.
      std::vector<std::string> vecNames = {
          "format", "version", "created",  "device", "name", "serialNo", "credentials",
          "mode",   "streams", "streamId", "extra",  "hex",  "offset",   "a"};
      // (Not a name with a NUL: Qt sorts names as C strings but looks them up whole, so that
      // it may not find such a name itself.)
      for (const QString& strKey : obj.keys()) {
        if (IsAscii(strKey) && !strKey.contains(QChar(0))) {
          vecNames.push_back(strKey.toStdString());
        }
      }
      std::sort(vecNames.begin(), vecNames.end());
      vecNames.erase(std::unique(vecNames.begin(), vecNames.end()), vecNames.end());
      for (const std::string& strName : vecNames) {
        uint32_t iMember = CJsonIndex::kNone;
        index.FindMembers(iValue, {strName}, &iMember);
        const QString strKey = QString::fromStdString(strName);
        if ((iMember != CJsonIndex::kNone) != obj.contains(strKey)) {
          return strPath + "." + strName + ": found by one reader only";
        }
        if (iMember != CJsonIndex::kNone) {
          const std::string strDifference =
              Difference(index, iMember, obj.value(strKey), strPath + "." + strName);
          if (!strDifference.empty()) {
            return strDifference;
          }
        }
      }
      return std::string();
    }
    default:
      return strPath + ": a value QJsonDocument does not make";
  }
}

}  // namespace jsonindexcheck

// Empty when the index takes |baText| exactly when QJsonDocument does and reads it the same.
inline std::string JsonIndexDifference(const QByteArray& baText) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(baText, &parseError);
  const bool bQtTakes = parseError.error == QJsonParseError::NoError;
  jsonindexcheck::CJsonIndex index;
  if (index.Parse(baText) != bQtTakes) {
    return bQtTakes ? "refused, but QJsonDocument takes it"
                    : "taken, but QJsonDocument refuses it (" +
                          parseError.errorString().toStdString() + ")";
  }
  if (!bQtTakes) {
    const QJsonParseError error = index.Error();
    return error.error == parseError.error && error.offset == parseError.offset
               ? std::string()
               : "refused as " + error.errorString().toStdString() + " at " +
                     std::to_string(error.offset) +
                     ", QJsonDocument: " + parseError.errorString().toStdString() + " at " +
                     std::to_string(parseError.offset);
  }
  const QJsonValue root =
      document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
  return jsonindexcheck::Difference(index, jsonindexcheck::CJsonIndex::Root(), root, "$");
}

}  // namespace testsupport
