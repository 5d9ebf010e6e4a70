#pragma once
// How a failed assertion shows Qt's text types: as quoted text, where GoogleTest would list a
// QString as an array of 2-byte objects. The build puts this header first in every test
// program's sources (vorlan_add_gtest); a program built without Qt gets nothing from it.
// The printers are found by argument-dependent lookup, so they live in Qt's namespace.

#if __has_include(<QString>)
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <ostream>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& strText, std::ostream* pOut) {
  *pOut << '"' << strText.toStdString() << '"';
}

// Printable ASCII as it is, other bytes as \xNN.
inline void PrintTo(const QByteArray& baBytes, std::ostream* pOut) {
  *pOut << '"';
  for (const char c : baBytes) {
    const auto byChar = static_cast<unsigned char>(c);
    if (byChar >= 0x20 && byChar < 0x7f && c != '"' && c != '\\') {
      *pOut << c;
    } else {
      char szEscaped[5];
      std::snprintf(szEscaped, sizeof szEscaped, "\\x%02x", byChar);
      *pOut << szEscaped;
    }
  }
  *pOut << '"';
}

QT_END_NAMESPACE
#endif
