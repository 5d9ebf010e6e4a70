/*
 * Turns the version service's drift findings into health-model state through Qt signal
 * connections. Each connection uses the model as its context object, so Qt removes it when the
 * model is destroyed. DriftSummary gives the short text stored as a device's drift.
 */
#include "DriftHealthLink.h"

#include <QCoreApplication>
#include <QStringList>

#include "VersionService.h"
#include "service/Health/HealthModel.h"

namespace TranscoderDevicePlugin {
namespace {

class CDriftSummaryTexts {
  Q_DECLARE_TR_FUNCTIONS(CVersionService)

 public:
  // Added and removed stream IDs get a translated word. A changed one reads "streamID field", e.g.
  // "cam1 params.bitrate".
  static QString Item(const ConfigDifference& difference) {
    switch (difference.eKind) {
      case ConfigDifference::kAdded:
        return tr("%1 added").arg(QString::fromStdString(difference.strStreamID));
      case ConfigDifference::kRemoved:
        return tr("%1 removed").arg(QString::fromStdString(difference.strStreamID));
      case ConfigDifference::kChanged:
        break;
    }
    return QStringLiteral("%1 %2").arg(QString::fromStdString(difference.strStreamID),
                                       QString::fromStdString(difference.strField));
  }
  static QString Summary(int nDifferences, const QString& strItems) {
    return tr("%n difference(s): %1", nullptr, nDifferences).arg(strItems);
  }
};

// How many differences DriftSummary names before it ends with "...".
constexpr size_t kNamed = 3;

}  // namespace

// Example: with 5 differences, the text is "5 differences: a added, b removed, c params.x, ..." —
// the first three named, then "...".
QString DriftSummary(const DriftReport& report) {
  if (!report.HasDrift()) {
    return QString();
  }
  QStringList listItems;
  for (size_t i = 0; i < report.vecDifferences.size() && i < kNamed; ++i) {
    listItems << CDriftSummaryTexts::Item(report.vecDifferences[i]);
  }
  if (report.vecDifferences.size() > kNamed) {
    listItems << QStringLiteral("...");
  }
  return CDriftSummaryTexts::Summary(static_cast<int>(report.vecDifferences.size()),
                                     listItems.join(QStringLiteral(", ")));
}

void LinkDriftToHealth(CVersionService* pVersions, CHealthModel* pModel) {
  // With either side missing no connection is made, and drift never reaches the model.
  if (pVersions == nullptr || pModel == nullptr) {
    return;
  }
  QObject::connect(pVersions, &CVersionService::SignalDriftFound, pModel,
                   [pVersions, pModel](vorlan::ID id) {
                     // The summary is taken from the service's last check for that device; with no
                     // stored check the row is left as it was.
                     if (const DriftReport* pReport = pVersions->LastCheck(id)) {
                       pModel->SetDrift(id, DriftSummary(*pReport));
                     }
                   });
  QObject::connect(pVersions, &CVersionService::SignalDriftCleared, pModel,
                   [pModel](vorlan::ID id) { pModel->SetDrift(id, QString()); });
  QObject::connect(pVersions, &CVersionService::SignalFailed, pModel,
                   &CHealthModel::OnBackupFailed);
  // A check that could not read the device is no failed version: its own event, once an
  // outage; the next check that reads the device ends the outage.
  QObject::connect(pVersions, &CVersionService::SignalCheckFailed, pModel,
                   &CHealthModel::OnDriftReadFailed);
  QObject::connect(pVersions, &CVersionService::SignalChecked, pModel, &CHealthModel::OnDriftRead);
}

}  // namespace TranscoderDevicePlugin
