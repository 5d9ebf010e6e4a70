// The hub and the cycle timer are QObjects of the GUI thread: the tests run on the thread
// of a QCoreApplication and deliver queued results with sendPostedEvents().

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
