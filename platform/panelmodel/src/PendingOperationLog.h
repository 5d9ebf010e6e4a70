#pragma once
// The entries of a batch not yet written, and the batch open on the calling thread.

#include <PanelModel/OperationLogEntry.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <utility>
#include <vector>

namespace PanelModel {
namespace details {

struct PendingOperationLog {
  QVector<OperationLogEntry> vecEntries;
  QByteArray baLines;  // the file's lines of vecEntries, in order
  QDateTime dtTime;    // of every entry: taken once, at the first
  QString strTime;
  QByteArray baTimeField;  // strTime and the tab after it, as the file has them
  // Translated texts by their source literal: looked up once per batch.
  std::vector<std::pair<const char*, QString>> vecTexts;

  // Adds one entry and its line: "<local time, ISO 8601>\t<type>\t<text>\n" in UTF-8.
  void Add(int iLogType, const QString& strText);
  // The batch open on this thread; null when there is none.
  static PendingOperationLog* Current();
  static void SetCurrent(PendingOperationLog* pPending);
};

}  // namespace details
}  // namespace PanelModel
