// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FormLexer.h"

#include "FormValues.h"

#include <limits>

namespace FormText {

namespace {

// ASCII ranges only, so an accented letter ends an identifier and is then an unexpected character.
// The reader can therefore turn names into Latin-1 without loss.
bool IsIdentifierStart(char16_t C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_'; }
bool IsIdentifierChar(char16_t C) { return IsIdentifierStart(C) || (C >= u'0' && C <= u'9'); }
bool IsDigit(char16_t C) { return C >= u'0' && C <= u'9'; }

// Gives 0 to 15, or -1 for anything else, which callers test as a negative value. For 'b' it is 98
// - 97 + 10 = 11.
int HexValue(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  if (C >= u'a' && C <= u'f') return C - u'a' + 10;
  return -1;
}

// Space, control characters and anything beyond ASCII appear as a decimal code, so a tab reads #9
// and cannot garble the message.
QString DescribeChar(char16_t C) {
  if (C > 32 && C < 127) return QStringLiteral("'%1'").arg(QChar(C));
  return QStringLiteral("#%1").arg(int(C));
}

}  // namespace

[[noreturn]] void Fail(int Line, int Column, const QString &Message) { throw EReadError(Line, Column, Message); }
[[noreturn]] void Fail(const TToken &At, const QString &Message) { Fail(At.Line, At.Column, Message); }

// Long identifiers are cut to 32 characters and a string's content is left out, which keeps
// messages short whatever the text holds.
QString Describe(const TToken &T) {
  switch (T.Type) {
    case TToken::End: return QStringLiteral("end of text");
    case TToken::Identifier:
      return QStringLiteral("identifier ") + (T.Text.size() > 32 ? T.Text.left(32) + QStringLiteral("...") : T.Text);
    case TToken::Integer: return QStringLiteral("number %1").arg(T.Number);
    case TToken::String: return QStringLiteral("a string");
    case TToken::Symbol: break;
  }
  return QStringLiteral("'%1'").arg(T.Char);
}

TLexer::TLexer(const QString &Text)
    : FData(reinterpret_cast<const char16_t *>(Text.constData())), FSize(Text.size()) {
  // One byte order mark may open the text; columns count from after it. Any
  // other is an unexpected character where it is.
  if (FSize > 0 && FData[0] == 0xFEFF) FPos = FLineStart = 1;
}

TPosition TLexer::EndOf(const QString &Text) {
  TLexer Lexer(Text);
  while (!Lexer.AtEnd())
    if (!Lexer.SkipLineBreak()) ++Lexer.FPos;
  return {Lexer.FLine, Lexer.Column()};
}

TToken TLexer::Next() {
  SkipSpace();
  TToken T;
  // Taken before any character is consumed, so an error that is found later inside the token still
  // points at its start.
  T.Line = FLine;
  T.Column = Column();
  // T is still of type End here but already has its position; calling again at the end gives End
  // again.
  if (AtEnd()) return T;
  const char16_t C = FData[FPos];
  if (IsIdentifierStart(C)) {
    const qsizetype Start = FPos;
    while (!AtEnd() && IsIdentifierChar(FData[FPos])) ++FPos;
    T.Type = TToken::Identifier;
    T.Text = Run(Start).toString();
  } else if (IsDigit(C) || ((C == u'-' || C == u'+') && FPos + 1 < FSize && IsDigit(FData[FPos + 1]))) {
    // A sign gets here only with a digit right after it. A lone + or - falls through to the
    // unexpected character error.
    ReadNumber(T);
  } else if (C == u'\'' || C == u'#') {
    ReadString(T);
  } else if (QStringView(u"=:.,[](){}").contains(QChar(C))) {
    T.Type = TToken::Symbol;
    T.Char = C;
    ++FPos;
  } else {
    Fail(T, QStringLiteral("unexpected character ") + DescribeChar(C));
  }
  return T;
}

QByteArray TLexer::ReadBinary(const TToken &Open) {
  QByteArray Bytes;
  // The first digit of a pair, or -1 between bytes. "4F" stores 4, then appends 4 << 4 | 15 = 79.
  // White space may split a pair, as High outlives SkipSpace.
  int High = -1;
  for (;;) {
    SkipSpace();
    if (AtEnd()) Fail(FLine, Column(), QStringLiteral("'}' expected, found end of text"));
    const char16_t C = FData[FPos];
    if (C == u'}') {
      if (High >= 0) Fail(FLine, Column(), QStringLiteral("odd number of hexadecimal digits"));
      ++FPos;
      return Bytes;
    }
    const int Digit = HexValue(C);
    if (Digit < 0) Fail(FLine, Column(), QStringLiteral("hexadecimal digit or '}' expected, found ") + DescribeChar(C));
    ++FPos;
    if (High < 0) {
      High = Digit;
      continue;
    }
    // Tested before the append, so exactly MaxBinaryBytes are accepted. The error points at the
    // opening brace, not at the digit where the limit was met.
    if (Bytes.size() == MaxBinaryBytes) Fail(Open, QStringLiteral("binary data longer than %1 bytes").arg(MaxBinaryBytes));
    Bytes.append(char(High << 4 | Digit));
    High = -1;
  }
}

// Counts from 1 in UTF-16 units, so a character outside the basic plane takes two columns.
int TLexer::Column() const { return int(qMin<qsizetype>(FPos - FLineStart + 1, std::numeric_limits<int>::max())); }

// CR LF, LF and a lone CR each end a line, so that a position reads the same
// whatever line endings the text has.
bool TLexer::SkipLineBreak() {
  // Reads the current character unchecked: callers must test AtEnd first.
  if (FData[FPos] == u'\r') {
    ++FPos;
    if (!AtEnd() && FData[FPos] == u'\n') ++FPos;
  } else if (FData[FPos] == u'\n') {
    ++FPos;
  } else {
    return false;
  }
  if (FLine < std::numeric_limits<int>::max()) ++FLine;
  FLineStart = FPos;
  return true;
}

void TLexer::SkipSpace() {
  while (!AtEnd()) {
    if (SkipLineBreak()) continue;
    if (FData[FPos] != u' ' && FData[FPos] != u'\t') break;
    ++FPos;
  }
}

void TLexer::ReadNumber(TToken &T) {
  const bool Negative = FData[FPos] == u'-';
  if (!IsDigit(FData[FPos])) ++FPos;
  // The negative side reaches one further: 9223372036854775808 is accepted only after a minus
  // sign.
  const quint64 Limit = quint64(std::numeric_limits<qint64>::max()) + (Negative ? 1 : 0);
  quint64 Magnitude = 0;
  for (; !AtEnd() && IsDigit(FData[FPos]); ++FPos) {
    const unsigned Digit = FData[FPos] - u'0';
    // Tested before multiplying, so Magnitude cannot wrap. Without a minus sign,
    // 922337203685477580 may be followed by 7 but not by 8.
    if (Magnitude > (Limit - Digit) / 10) Fail(T, QStringLiteral("number out of range"));
    Magnitude = Magnitude * 10 + Digit;
  }
  T.Type = TToken::Integer;
  // Negated while unsigned, because the lowest qint64 has no positive counterpart to negate.
  T.Number = Negative ? qint64(0 - Magnitude) : qint64(Magnitude);
}

// Quoted parts and #codes, joined with nothing between them.
void TLexer::ReadString(TToken &T) {
  T.Type = TToken::String;
  const auto Append = [&T](QStringView Part) {
    if (T.Text.size() + Part.size() > MaxStringLength)
      Fail(T, QStringLiteral("string longer than %1 characters").arg(MaxStringLength));
    T.Text += Part;
  };
  while (!AtEnd()) {
    if (FData[FPos] == u'\'') {
      // Runs between quotes; a doubled quote is one quote and carries on.
      for (++FPos;;) {
        const qsizetype Start = FPos;
        while (!AtEnd() && FData[FPos] != u'\'' && FData[FPos] != u'\n' && FData[FPos] != u'\r') ++FPos;
        // A line break inside quotes also ends up here, so a quoted run cannot span lines.
        if (AtEnd() || FData[FPos] != u'\'') Fail(T, QStringLiteral("unterminated string"));
        Append(Run(Start));
        ++FPos;
        // For 'it''s' the second quote is followed by another, so a single quote is appended and
        // the loop reads on to the s.
        if (AtEnd() || FData[FPos] != u'\'') break;
        Append(u"'");
        ++FPos;
      }
    } else if (FData[FPos] == u'#') {
      const int CodeColumn = Column();
      ++FPos;
      if (AtEnd() || !IsDigit(FData[FPos])) Fail(FLine, CodeColumn, QStringLiteral("character code expected after #"));
      char32_t Code = 0;
      for (; !AtEnd() && IsDigit(FData[FPos]); ++FPos) {
        Code = Code * 10 + (FData[FPos] - u'0');
        // Checked after each digit, so Code stays small enough that the next multiplication by ten
        // cannot overflow.
        if (Code > 0x10FFFF) Fail(FLine, CodeColumn, QStringLiteral("character code out of range"));
      }
      // #128512 becomes the two units D83D DE00, which count as two towards MaxStringLength.
      if (QChar::requiresSurrogates(Code)) {
        const char16_t Pair[2] = {QChar::highSurrogate(Code), QChar::lowSurrogate(Code)};
        Append(QStringView(Pair, 2));
      } else {
        const char16_t Unit = char16_t(Code);
        Append(QStringView(&Unit, 1));
      }
    } else {
      // White space ends the string as well: 'a' 'b' is two tokens, 'a'#66 is one.
      break;
    }
  }
}

}  // namespace FormText
