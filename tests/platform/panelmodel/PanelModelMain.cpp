// The host services are GUI-thread objects: the tests run on the thread of a QApplication
// (offscreen) and every test gets a data directory of its own (TempHome.h).

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
