#pragma once
// The process-wide tables of login handles and alarm handles.

#include "AlarmChannel.h"
#include "HandleTable.h"
#include "LoginSession.h"

namespace DevNetKit {

CHandleTable<CLoginSession>& LoginTable();
CHandleTable<CAlarmChannel>& AlarmTable();

}  // namespace DevNetKit
