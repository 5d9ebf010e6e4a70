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
  }
  OperationLogEntry struEntry;
  struEntry.Time = dtTime;
  struEntry.Type = iLogType;
  struEntry.Text = strText;
  vecEntries.push_back(std::move(struEntry));
  baLines += (strTime + QLatin1Char('\t') + QString::number(iLogType) + QLatin1Char('\t') +
              strText + QLatin1Char('\n'))
                 .toUtf8();
}

PendingOperationLog* PendingOperationLog::Current() { return t_pCurrent; }

void PendingOperationLog::SetCurrent(PendingOperationLog* pPending) { t_pCurrent = pPending; }

}  // namespace details
}  // namespace PanelModel
