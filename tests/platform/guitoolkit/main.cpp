// The toolkit's widgets need a QApplication; the offscreen platform keeps the tests free of a
// display when they are run by hand as well.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  const int iResult = RUN_ALL_TESTS();
  // Animations of widgets already gone (a line edit's clear button fades in) stop and delete
  // themselves on their next tick; let that happen before the application ends.
  QTest::qWait(100);
  return iResult;
}
