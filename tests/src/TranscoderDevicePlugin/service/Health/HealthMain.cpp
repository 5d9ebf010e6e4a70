// The health model keeps its alert timer on the thread of a QCoreApplication; the tests
// move a clock of their own and ask for the alerts themselves.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
