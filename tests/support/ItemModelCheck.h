#pragma once
// Item models under QAbstractItemModelTester for as long as the check lives: each model is
// checked when attached and again on every change it signals, and every fault the tester
// reports fails the running test (it does not end the program, so the other tests still run).

#include <QPointer>
#include <vector>

class QAbstractItemModel;
class QAbstractItemModelTester;

namespace testsupport {

class CItemModelCheck {
 public:
  CItemModelCheck();
  ~CItemModelCheck();
  CItemModelCheck(const CItemModelCheck&) = delete;
  CItemModelCheck& operator=(const CItemModelCheck&) = delete;

  // Checks |pModel| and, for a proxy, every source model below it (each once, however often
  // it is attached), until the model or this check goes. A null model fails the test.
  void Attach(QAbstractItemModel* pModel);
  // Ends the checks attached so far (for a test that measures the GUI thread's pauses, which
  // the tester's walks of whole models would lengthen); Attach checks again.
  void Release();

 private:
  std::vector<QPointer<QAbstractItemModelTester>> m_vecTesters;
};

}  // namespace testsupport
