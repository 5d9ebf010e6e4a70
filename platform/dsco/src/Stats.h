#pragma once
// Process-wide datagram counters behind DSCO_GetStats (tests read the drops from here).

#include <Dsco/Dsco.h>

namespace Dsco {

void CountSent();
void CountReceived();
void CountDropped();
void CountReport();
void ReadStats(DSCO_STATS& struOut);

}  // namespace Dsco
