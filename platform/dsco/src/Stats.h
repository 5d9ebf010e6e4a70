#pragma once
// Process-wide datagram counters behind DSCO_GetStats (tests read the drops from here).

#include <Dsco/Dsco.h>

namespace Dsco {

void CountSent();
void CountReceived();
void CountDropped();
void CountReport();
void CountHeldBack();
void CountMoveConfirmed();
void ReadStats(DSCO_STATS& struOut);

}  // namespace Dsco
