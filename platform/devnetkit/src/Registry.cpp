#include "Registry.h"

namespace DevNetKit {
namespace {

// Alarm channels own reader threads: stop them before the process tears down.
struct SAlarmTableHolder {
  CHandleTable<CAlarmChannel> table;
  ~SAlarmTableHolder() {
    for (auto& spChannel : table.RemoveAll()) spChannel->Close();
  }
};

}  // namespace

CHandleTable<CLoginSession>& LoginTable() {
  static CHandleTable<CLoginSession> s_table;
  return s_table;
}

CHandleTable<CAlarmChannel>& AlarmTable() {
  static SAlarmTableHolder s_holder;
  return s_holder.table;
}

}  // namespace DevNetKit
