#pragma once

#include <QDateTime>
#include <QString>

namespace PanelModel {

// One entry of the host's operation log.
struct OperationLogEntry {
  QDateTime Time;
  int Type = 0;
  QString Text;
};

}  // namespace PanelModel
