#pragma once
// The IP server: answers RESOLVE queries by serial number or device name with the address
// and SDK port of a simulated device.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <string>
#include <vector>

#include "DeviceCounters.h"
#include "WireBytes.h"

namespace transim {

class CDeviceServer;

class CIPServer {
 public:
  CIPServer(boost::asio::io_context& io, boost::asio::ip::address bindAddress,
            std::vector<CDeviceServer*> vecDevices);

  bool StartListening(uint16_t wPort, std::string& strError);
  void StopListening();
  uint16_t Port() const { return m_wPort; }
  SIPServerCounters& Counters() { return m_counters; }

  // The answer to one RESOLVE payload: status and answer payload.
  uint32_t Resolve(const Bytes& vecRequest, Bytes& vecAnswer);

 private:
  void Accept();

  boost::asio::io_context& m_io;
  boost::asio::ip::address m_bindAddress;
  boost::asio::ip::tcp::acceptor m_acceptor;
  uint16_t m_wPort = 0;
  std::vector<CDeviceServer*> m_vecDevices;
  SIPServerCounters m_counters;
};

}  // namespace transim
