/*
 * Keeps integer-keyed text settings in memory and in an XML file named ClientConfig.xml in the
 * executable's directory, shared as a UI singleton. Each read or write first calls
 * LoadIfDirChanged. It reloads the map only when that path differs from the one last loaded, so a
 * changed directory starts from that directory's file. Saving rewrites the whole file from the
 * map.
 */
#include <Corelib/FileUtil.h>
#include <PanelModel/ClientConfigManager.h>

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

VORLAN_DEFINE_SINGLETON_EXPORT(CUiSingleton, PanelModel::CClientConfigManager);

namespace PanelModel {

namespace {
const QString kRootElement = QStringLiteral("ClientConfig");
const QString kItemElement = QStringLiteral("Item");
const QString kKeyAttribute = QStringLiteral("key");

QString ConfigPath() {
  return QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()) +
         QStringLiteral("ClientConfig.xml");
}
}  // namespace

CClientConfigManager::CClientConfigManager() = default;

bool CClientConfigManager::IsShowDscoList() {
  // Any stored text other than exactly "false" counts as true, and so does a missing key.
  return GetConfigXml(kKeyShowDscoList, QStringLiteral("true")) != QLatin1String("false");
}

QString CClientConfigManager::GetConfigXml(int iKey, const QString& strDefault) {
  LoadIfDirChanged();
  return m_mapValues.value(iKey, strDefault);
}

bool CClientConfigManager::SaveConfigXml(int iKey, const QString& strText) {
  LoadIfDirChanged();
  m_mapValues.insert(iKey, strText);

  // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
  // write leaves the previous file intact. The map keeps the new value either way.
  QSaveFile file(m_strLoadedFrom);
  if (!file.open(QIODevice::WriteOnly)) {
    return false;
  }
  QXmlStreamWriter writer(&file);
  writer.setAutoFormatting(true);
  writer.writeStartDocument();
  writer.writeStartElement(kRootElement);
  for (auto it = m_mapValues.cbegin(); it != m_mapValues.cend(); ++it) {
    writer.writeStartElement(kItemElement);
    writer.writeAttribute(kKeyAttribute, QString::number(it.key()));
    writer.writeCharacters(it.value());
    writer.writeEndElement();
  }
  writer.writeEndElement();
  writer.writeEndDocument();
  return !writer.hasError() && file.commit();
}

void CClientConfigManager::LoadIfDirChanged() {
  const QString strPath = ConfigPath();
  if (strPath == m_strLoadedFrom) {
    return;
  }
  m_strLoadedFrom = strPath;
  m_mapValues.clear();
  QFile file(strPath);
  if (!file.open(QIODevice::ReadOnly)) {
    return;  // No file yet: every key has its default.
  }
  QXmlStreamReader reader(&file);
  // A damaged file keeps what was read before the damage (atEnd() is also true on an error).
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == kItemElement) {
      bool bKeyOk = false;
      // An Item whose key attribute is not a number is read past and dropped. When a key is
      // repeated, the later text wins.
      const int iKey = reader.attributes().value(kKeyAttribute).toInt(&bKeyOk);
      const QString strText = reader.readElementText();
      if (bKeyOk) {
        m_mapValues.insert(iKey, strText);
      }
    }
  }
}

}  // namespace PanelModel
