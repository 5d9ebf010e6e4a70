#pragma once
// Opens a listening TCP socket; shared by the device, IP-server and control listeners.

#include <boost/asio/ip/tcp.hpp>

namespace transim {

// Opens, binds (reusing a recently closed port) and listens; on failure the acceptor is closed.
inline boost::system::error_code OpenListener(boost::asio::ip::tcp::acceptor& acceptor,
                                              const boost::asio::ip::address& bindAddress,
                                              uint16_t wPort) {
  using boost::asio::ip::tcp;
  boost::system::error_code error;
  const tcp::endpoint endpoint(bindAddress, wPort);
  acceptor.open(endpoint.protocol(), error);
  if (!error) {
    acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  }
  if (!error) {
    acceptor.bind(endpoint, error);
  }
  if (!error) {
    acceptor.listen(boost::asio::socket_base::max_listen_connections, error);
  }
  if (error) {
    boost::system::error_code ignored;
    acceptor.close(ignored);
  }
  return error;
}

}  // namespace transim
