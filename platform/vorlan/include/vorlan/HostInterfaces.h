#pragma once
// Host interfaces that the host hands to a plug-in through slots 2 to 5 of
// IClientManagerPluginAPI. The plug-in stores them; only the slot-5 interface is ever
// called (after a login that asked to report). Their operations join as they are used.

namespace vorlan {

class IHostInterface2;
class IHostInterface3;
class IHostInterface4;
class IHostInterface5;
class IGroupManager;

}  // namespace vorlan
