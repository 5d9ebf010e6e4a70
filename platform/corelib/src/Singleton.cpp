#include <Corelib/Log.h>
#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>

namespace Corelib {

// The one instance of each Corelib singleton for the whole process.
template class CSingleton<details::CLog>;
template class CSingleton<CMessageLoopForNotify>;

}  // namespace Corelib
