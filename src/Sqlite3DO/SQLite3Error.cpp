/*
 * Stores SQLite's result code and message, and writes both to the debug output as it is
 * constructed.
 */
#include <Kiln/KilnDebug.h>
#include <Sqlite3DO/SQLite3Error.h>

namespace Sqlite3DO {

CSQlite3Error::CSQlite3Error(int iCode, const std::string& strMessage)
    : m_iCode(iCode), m_strMessage(strMessage) {
  KILN_OutputDebug(" ======= sqlite error, code[%d], message[%s] ======= ", m_iCode,
                   m_strMessage.c_str());
}

}  // namespace Sqlite3DO
