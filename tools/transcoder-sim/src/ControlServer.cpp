/*
 * Serves the control protocol over TCP: one text line in, one answer line out, handled by the
 * given Handler. Accept loops on the acceptor, and each accepted socket becomes a
 * CControlConnection that reads a line, writes the answer and reads again. Each connection is kept
 * alive only by the shared_ptr its pending operations hold. StopListening closes the acceptor,
 * which ends the accept loop; connections already open keep running.
 */
#include "ControlServer.h"

#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <istream>
#include <memory>

#include "Listener.h"

namespace transim {

namespace {

// The streambuf is capped at this size. A line with no '\n' within 4096 bytes makes
// async_read_until fail, and the connection is then dropped.
constexpr size_t kMaxLine = 4096;

class CControlConnection : public std::enable_shared_from_this<CControlConnection> {
 public:
  CControlConnection(boost::asio::ip::tcp::socket socket, const CControlServer::Handler& fnHandler)
      : m_socket(std::move(socket)), m_buffer(kMaxLine), m_fnHandler(fnHandler) {}

  // The answer is written before the next line is read, so at most one command per connection is
  // handled at a time.
  void ReadLine() {
    boost::asio::async_read_until(
        m_socket, m_buffer, '\n',
        [pSelf = shared_from_this()](const boost::system::error_code& error, size_t) {
          if (error) {
            return;  // closed, or a line longer than the bound: drop the connection
          }
          std::istream stream(&pSelf->m_buffer);
          std::string strLine;
          // getline consumes only up to the first '\n'. Bytes that arrived after it stay in
          // m_buffer for the next read.
          std::getline(stream, strLine);
          // Strips a trailing '\r' so clients that end lines with CRLF work too.
          if (!strLine.empty() && strLine.back() == '\r') {
            strLine.pop_back();
          }
          // The answer is stored in a member so that its buffer lives until async_write completes.
          pSelf->m_strAnswer = pSelf->m_fnHandler(strLine) + "\n";
          boost::asio::async_write(pSelf->m_socket, boost::asio::buffer(pSelf->m_strAnswer),
                                   [pSelf](const boost::system::error_code& writeError, size_t) {
                                     if (!writeError) {
                                       pSelf->ReadLine();
                                     }
                                   });
        });
  }

 private:
  boost::asio::ip::tcp::socket m_socket;
  boost::asio::streambuf m_buffer;
  const CControlServer::Handler& m_fnHandler;
  std::string m_strAnswer;
};

}  // namespace

CControlServer::CControlServer(boost::asio::io_context& io, boost::asio::ip::address bindAddress,
                               Handler fnHandler)
    : m_bindAddress(std::move(bindAddress)), m_acceptor(io), m_fnHandler(std::move(fnHandler)) {}

bool CControlServer::StartListening(uint16_t wPort, std::string& strError) {
  boost::system::error_code error = OpenListener(m_acceptor, m_bindAddress, wPort);
  if (error) {
    strError = "control: cannot listen on port " + std::to_string(wPort) + ": " + error.message();
    return false;
  }
  // Reads back the port actually bound, so Port() reports the real port when the system picked it.
  m_wPort = m_acceptor.local_endpoint(error).port();
  Accept();
  return true;
}

void CControlServer::StopListening() {
  boost::system::error_code ignored;
  m_acceptor.close(ignored);
}

void CControlServer::Accept() {
  m_acceptor.async_accept(
      [this](const boost::system::error_code& error, boost::asio::ip::tcp::socket socket) {
        // After StopListening closes the acceptor, the pending accept completes and the loop stops
        // here instead of accepting again.
        if (!m_acceptor.is_open()) {
          return;
        }
        if (!error) {
          std::make_shared<CControlConnection>(std::move(socket), m_fnHandler)->ReadLine();
        }
        // A failed accept still re-arms, so one bad connection does not stop the server.
        Accept();
      });
}

}  // namespace transim
