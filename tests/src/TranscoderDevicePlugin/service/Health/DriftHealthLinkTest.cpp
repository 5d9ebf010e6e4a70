// The version service's findings as health events: a check that could not read the device
// is a failed drift read (once until a check reads the device), never a failed version; a
// version that could not be made is one each time.

#include <gtest/gtest.h>

#include <vector>

#include "FakeHealthClock.h"
#include "TempDataHome.h"
#include "service/Health/HealthModel.h"
#include "service/Versions/DriftHealthLink.h"
#include "service/Versions/VersionService.h"

namespace TranscoderDevicePlugin {
namespace {

TEST(DriftHealthLinkTest, AFailedCheckIsAFailedDriftReadOnceAndAFailedVersionEachTime) {
  testsupport::CTempDataHome home;
  testsupport::CFakeHealthClock clock;
  CHealthModel model(clock, AlertTimes());
  std::vector<EHealthEventKind> vecKinds;
  QObject::connect(&model, &CHealthModel::SignalEvent,
                   [&vecKinds](const HealthEvent& event) { vecKinds.push_back(event.eKind); });
  model.AddDevice(
      1, {QStringLiteral("Hall"), QStringLiteral("192.0.2.1"), 8000, QStringLiteral("TRC0001")},
      true, 2);
  CVersionService versions(QString::fromStdString(home.Dir()));
  LinkDriftToHealth(&versions, &model);

  for (int i = 0; i < 3; ++i) {
    emit versions.SignalCheckFailed(1, QStringLiteral("The device did not answer in time."));
  }
  EXPECT_EQ(model.Find(1)->strDriftReadError, "The device did not answer in time.");
  emit versions.SignalChecked(1);  // a check read the device: the outage ended
  EXPECT_TRUE(model.Find(1)->strDriftReadError.isEmpty());
  emit versions.SignalCheckFailed(1, QStringLiteral("The connection to the device ended."));
  emit versions.SignalFailed(1, QStringLiteral("No space left on device"));
  emit versions.SignalFailed(1, QStringLiteral("No space left on device"));
  EXPECT_EQ(vecKinds, (std::vector<EHealthEventKind>{
                          EHealthEventKind::kDriftReadFailed, EHealthEventKind::kDriftReadFailed,
                          EHealthEventKind::kBackupFailed, EHealthEventKind::kBackupFailed}));
}

}  // namespace
}  // namespace TranscoderDevicePlugin
