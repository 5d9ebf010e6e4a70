#pragma once
// Gathers the change records (and entity destructions) that one operation posts on this
// thread, and hands them to the notify loop as one task when the outermost batch ends: a
// login result that changes thousands of stream IDs wakes the loop once, not once per record.
// Each observer still receives every record, in posting order; destructions follow the
// records, so a removal record reaches its observers before the entity can go.
// Thread rules: a batch belongs to the thread that opened it; Take*/Post* from any thread
// (without an open batch on that thread they post at once).

#include <Corelib/Task.h>

#include <memory>
#include <vector>

namespace TranscoderDevicePlugin {

class CNotifyBatch {
 public:
  CNotifyBatch();
  ~CNotifyBatch();  // the outermost batch posts what was gathered
  CNotifyBatch(const CNotifyBatch&) = delete;
  CNotifyBatch& operator=(const CNotifyBatch&) = delete;

  // Posts |pTask| to the notify loop, or adds it to this thread's open batch. False (and
  // |pTask| left with the caller) when the loop refused it.
  static bool PostTask(std::unique_ptr<Corelib::CTask>&& pTask);
  static bool PostDelayTask(std::unique_ptr<Corelib::CDelayTask>&& pTask);

 private:
  struct Gathered {
    std::vector<std::unique_ptr<Corelib::CTask>> vecTasks;
    std::vector<std::unique_ptr<Corelib::CDelayTask>> vecDelayTasks;
  };
  std::unique_ptr<Gathered> m_pGathered;  // only in the outermost batch
};

}  // namespace TranscoderDevicePlugin
