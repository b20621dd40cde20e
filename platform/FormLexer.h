// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The tokens of a stored form: identifiers, integers, strings (quoted runs
// and #codes joined), and the symbols = : . , [ ] ( ) { }. Internal to the
// platform library; the reader is its one user.

#include "FormText.h"

#include <QByteArray>
#include <QString>

namespace FormText {

struct TToken {
  enum TType { End, Identifier, Integer, String, Symbol } Type = End;
  QString Text;  // an identifier's name or a string's value
  qint64 Number = 0;
  QChar Char;  // a symbol
  int Line = 1, Column = 1;

  bool Is(QChar C) const { return Type == Symbol && Char == C; }
  bool IsWord(QStringView Word) const { return Type == Identifier && Text == Word; }
};

struct TPosition {
  int Line = 1, Column = 1;
};

[[noreturn]] void Fail(int Line, int Column, const QString &Message);
[[noreturn]] void Fail(const TToken &At, const QString &Message);
// The token as an error message names it ("identifier Foo", "number 12", "'='").
QString Describe(const TToken &T);

// Reads tokens from Text, which must outlive the lexer, skipping one leading
// byte order mark and white space (CR LF, LF and a lone CR each end a line).
// Works on UTF-16 code units, which keeps it quick in any build. Errors throw
// EReadError at the offending character.
class TLexer {
public:
  explicit TLexer(const QString &Text);

  TToken Next();
  // The hexadecimal digits after an opening brace, up to and including the closing one.
  QByteArray ReadBinary(const TToken &Open);
  // Where the character after the end of Text would be, counted as the lexer counts.
  static TPosition EndOf(const QString &Text);

private:
  bool AtEnd() const { return FPos >= FSize; }
  int Column() const;
  // The text from Start up to the current position.
  QStringView Run(qsizetype Start) const { return QStringView(FData + Start, FPos - Start); }
  bool SkipLineBreak();
  void SkipSpace();
  void ReadNumber(TToken &T);
  void ReadString(TToken &T);

  const char16_t *FData;
  qsizetype FSize;
  qsizetype FPos = 0;
  qsizetype FLineStart = 0;
  int FLine = 1;
};

}  // namespace FormText
