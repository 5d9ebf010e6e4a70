#include "PendingOperationLog.h"

namespace PanelModel {
namespace details {

namespace {
thread_local PendingOperationLog* t_pCurrent = nullptr;
}  // namespace

void PendingOperationLog::Add(int iLogType, const QString& strText) {
  if (vecEntries.isEmpty()) {
    // Reading the local time re-reads the time zone: once per batch, not per line.
    dtTime = QDateTime::currentDateTime();
    strTime = dtTime.toString(Qt::ISODate);
    baTimeField = strTime.toUtf8() + '\t';
  }
  OperationLogEntry struEntry;
  struEntry.Time = dtTime;
  struEntry.Type = iLogType;
  struEntry.Text = strText;
  vecEntries.push_back(std::move(struEntry));
  // The line's parts appended one by one: no text of the whole line made first.
  baLines += baTimeField;
  baLines += QByteArray::number(iLogType);
  baLines += '\t';
  baLines += strText.toUtf8();
  baLines += '\n';
}

PendingOperationLog* PendingOperationLog::Current() { return t_pCurrent; }

void PendingOperationLog::SetCurrent(PendingOperationLog* pPending) { t_pCurrent = pPending; }

}  // namespace details
}  // namespace PanelModel
