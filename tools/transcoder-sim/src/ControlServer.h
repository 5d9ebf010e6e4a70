#pragma once
// The control connection: a line-based text protocol on loopback, one command per line,
// one answer line per command.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <string>

namespace transim {

class CControlServer {
 public:
  using Handler = std::function<std::string(const std::string& strLine)>;

  CControlServer(boost::asio::io_context& io, boost::asio::ip::address bindAddress,
                 Handler fnHandler);

  bool StartListening(uint16_t wPort, std::string& strError);
  void StopListening();
  uint16_t Port() const { return m_wPort; }

 private:
  void Accept();

  boost::asio::ip::address m_bindAddress;
  boost::asio::ip::tcp::acceptor m_acceptor;
  uint16_t m_wPort = 0;
  Handler m_fnHandler;
};

}  // namespace transim
