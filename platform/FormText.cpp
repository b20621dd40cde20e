#include "FormText.h"

#include "Controls.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>

#include <limits>
#include <optional>
#include <vector>

EReadError::EReadError(int Line, int Column, const QString &Message)
    : std::runtime_error(QStringLiteral("line %1, column %2: %3").arg(Line).arg(Column).arg(Message).toStdString()),
      FLine(Line),
      FColumn(Column) {}

namespace {

constexpr int MaxDepth = 64;
constexpr qsizetype MaxComponents = 4096;
constexpr qsizetype MaxStringLength = qsizetype(1) << 20;
constexpr qsizetype MaxListItems = qsizetype(1) << 16;
constexpr qsizetype MaxBinaryBytes = qsizetype(1) << 22;
// Font.Name is one level down; a class that holds itself would go on forever.
constexpr int MaxSubObjectDepth = 8;
constexpr int BytesPerLine = 32;

// Enumerations whose other values are plain numbers (any RGB colour, any cursor id).
bool TakesNumbers(const QMetaEnum &Enum) {
  const QByteArray Name = Enum.name();
  return Name == "TColor" || Name == "TCursor";
}

// What a published property holds, as far as a stored form is concerned.
enum class TKind { Unsupported, Bool, Integer, Enum, Set, String, StringList, Binary, Event, Reference, Object };

TKind KindOf(const QMetaProperty &Property) {
  const QMetaType Type = Property.metaType();
  if (Type == QMetaType::fromType<TNotifyEvent>()) return TKind::Event;
  if (Property.isFlagType()) return TKind::Set;
  if (Property.isEnumType()) return TKind::Enum;
  switch (Type.id()) {
    case QMetaType::Bool: return TKind::Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::LongLong: return TKind::Integer;
    case QMetaType::QString: return TKind::String;
    case QMetaType::QStringList: return TKind::StringList;
    case QMetaType::QByteArray: return TKind::Binary;
    default: break;
  }
  if (Type.flags() & QMetaType::PointerToQObject) {
    const QMetaObject *Meta = Type.metaObject();
    if (Meta && Meta->inherits(&TComponent::staticMetaObject)) return TKind::Reference;
    if (Meta && Meta->inherits(&TPersistent::staticMetaObject)) return TKind::Object;
  }
  return TKind::Unsupported;
}

struct TRange {
  qint64 Min, Max;
};

template <class T>
constexpr TRange RangeOf() {
  return {qint64(std::numeric_limits<T>::min()), qint64(std::numeric_limits<T>::max())};
}

// The values an integer-like property can hold; enumerations and sets are 32-bit.
TRange IntegerRange(const QMetaType &Type) {
  switch (Type.id()) {
    case QMetaType::UInt: return RangeOf<quint32>();
    case QMetaType::Short: return RangeOf<qint16>();
    case QMetaType::UShort: return RangeOf<quint16>();
    case QMetaType::SChar: return RangeOf<qint8>();
    case QMetaType::UChar: return RangeOf<quint8>();
    case QMetaType::LongLong: return RangeOf<qint64>();
    default: return RangeOf<qint32>();
  }
}

// A variant of Type (an integer, enumeration or set type) holding Value, which fits it.
QVariant IntegralVariant(const QMetaType &Type, qint64 Value) {
  const auto Make = [&Type](auto Raw) { return QVariant(Type, &Raw); };
  switch (Type.sizeOf()) {
    case 1: return Make(qint8(Value));
    case 2: return Make(qint16(Value));
    case 8: return Make(qint64(Value));
    default: return Make(qint32(Value));
  }
}

// The number an enumeration or set variant holds.
qint64 IntegralValue(const QVariant &Value) {
  const void *Data = Value.constData();
  switch (Value.metaType().sizeOf()) {
    case 1: return *static_cast<const qint8 *>(Data);
    case 2: return *static_cast<const qint16 *>(Data);
    case 8: return *static_cast<const qint64 *>(Data);
    default: return *static_cast<const qint32 *>(Data);
  }
}

QObject *ObjectOf(const QVariant &Value) {
  if (!(Value.metaType().flags() & QMetaType::PointerToQObject)) return nullptr;
  return *static_cast<QObject *const *>(Value.constData());
}

QVariant PointerVariant(const QMetaType &Type, QObject *Object) { return QVariant(Type, &Object); }

// Properties of QObject itself (objectName) are no part of a stored form.
int FirstProperty() { return QObject::staticMetaObject.propertyCount(); }

// The lexer works on UTF-16 code units, which keeps it quick in any build.
bool IsIdentifierStart(char16_t C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_'; }
bool IsIdentifierChar(char16_t C) { return IsIdentifierStart(C) || (C >= u'0' && C <= u'9'); }
bool IsDigit(char16_t C) { return C >= u'0' && C <= u'9'; }

int HexValue(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'A' && C <= u'F') return C - u'A' + 10;
  if (C >= u'a' && C <= u'f') return C - u'a' + 10;
  return -1;
}

QString DescribeChar(char16_t C) {
  if (C > 32 && C < 127) return QStringLiteral("'%1'").arg(QChar(C));
  return QStringLiteral("#%1").arg(int(C));
}

// Printable ASCII in quotes, every other character as #code point.
QString FormString(const QString &S) {
  QString Out;
  bool Quoted = false;
  for (qsizetype I = 0; I < S.size(); ++I) {
    char32_t Code = S[I].unicode();
    if (S[I].isHighSurrogate() && I + 1 < S.size() && S[I + 1].isLowSurrogate()) {
      Code = QChar::surrogateToUcs4(S[I], S[I + 1]);
      ++I;
    }
    const bool Printable = Code >= 32 && Code < 127;
    if (Printable != Quoted) {
      Out += u'\'';
      Quoted = Printable;
    }
    if (!Printable)
      Out += u'#' + QString::number(quint32(Code));
    else if (Code == u'\'')
      Out += QStringLiteral("''");
    else
      Out += QChar(char16_t(Code));
  }
  if (Quoted) Out += u'\'';
  return Out.isEmpty() ? QStringLiteral("''") : Out;
}

// ---------------------------------------------------------------- reading

struct TToken {
  enum TType { End, Identifier, Integer, String, Symbol } Type = End;
  QString Text;  // an identifier's name or a string's value
  qint64 Number = 0;
  QChar Char;  // a symbol
  int Line = 1, Column = 1;

  bool Is(QChar C) const { return Type == Symbol && Char == C; }
  bool IsWord(QStringView Word) const { return Type == Identifier && Text == Word; }
};

[[noreturn]] void Fail(int Line, int Column, const QString &Message) { throw EReadError(Line, Column, Message); }
[[noreturn]] void Fail(const TToken &At, const QString &Message) { Fail(At.Line, At.Column, Message); }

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

class TLexer {
public:
  explicit TLexer(const QString &Text)
      : FData(reinterpret_cast<const char16_t *>(Text.constData())), FSize(Text.size()) {
    if (FSize > 0 && FData[0] == 0xFEFF) FPos = 1;
  }

  TToken Next() {
    SkipSpace();
    TToken T;
    T.Line = FLine;
    T.Column = Column();
    if (AtEnd()) return T;
    const char16_t C = FData[FPos];
    if (IsIdentifierStart(C)) {
      const qsizetype Start = FPos;
      while (!AtEnd() && IsIdentifierChar(FData[FPos])) ++FPos;
      T.Type = TToken::Identifier;
      T.Text = Run(Start).toString();
    } else if (IsDigit(C) || ((C == u'-' || C == u'+') && FPos + 1 < FSize && IsDigit(FData[FPos + 1]))) {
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

  // The hexadecimal digits after an opening brace, up to and including the closing one.
  QByteArray ReadBinary(const TToken &Open) {
    QByteArray Bytes;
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
      if (Bytes.size() == MaxBinaryBytes) Fail(Open, QStringLiteral("binary data longer than %1 bytes").arg(MaxBinaryBytes));
      Bytes.append(char(High << 4 | Digit));
      High = -1;
    }
  }

private:
  bool AtEnd() const { return FPos >= FSize; }
  int Column() const { return int(qMin<qsizetype>(FPos - FLineStart + 1, std::numeric_limits<int>::max())); }
  // The text from Start up to the current position.
  QStringView Run(qsizetype Start) const { return QStringView(FData + Start, FPos - Start); }

  void SkipSpace() {
    for (; !AtEnd(); ++FPos) {
      const char16_t C = FData[FPos];
      if (C == u'\n') {
        if (FLine < std::numeric_limits<int>::max()) ++FLine;
        FLineStart = FPos + 1;
      } else if (C != u' ' && C != u'\t' && C != u'\r') {
        break;
      }
    }
  }

  void ReadNumber(TToken &T) {
    const bool Negative = FData[FPos] == u'-';
    if (!IsDigit(FData[FPos])) ++FPos;
    const quint64 Limit = quint64(std::numeric_limits<qint64>::max()) + (Negative ? 1 : 0);
    quint64 Magnitude = 0;
    for (; !AtEnd() && IsDigit(FData[FPos]); ++FPos) {
      const unsigned Digit = FData[FPos] - u'0';
      if (Magnitude > (Limit - Digit) / 10) Fail(T, QStringLiteral("number out of range"));
      Magnitude = Magnitude * 10 + Digit;
    }
    T.Type = TToken::Integer;
    T.Number = Negative ? qint64(0 - Magnitude) : qint64(Magnitude);
  }

  // Quoted parts and #codes, joined with nothing between them.
  void ReadString(TToken &T) {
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
          if (AtEnd() || FData[FPos] != u'\'') Fail(T, QStringLiteral("unterminated string"));
          Append(Run(Start));
          ++FPos;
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
          if (Code > 0x10FFFF) Fail(FLine, CodeColumn, QStringLiteral("character code out of range"));
        }
        if (QChar::requiresSurrogates(Code)) {
          const char16_t Pair[2] = {QChar::highSurrogate(Code), QChar::lowSurrogate(Code)};
          Append(QStringView(Pair, 2));
        } else {
          const char16_t Unit = char16_t(Code);
          Append(QStringView(&Unit, 1));
        }
      } else {
        break;
      }
    }
  }

  const char16_t *FData;
  qsizetype FSize;
  qsizetype FPos = 0;
  qsizetype FLineStart = 0;
  int FLine = 1;
};

// A value as the text gives it, before it meets its property.
struct TValue {
  enum TType { Integer, Identifier, String, Set, List, Binary } Type = Integer;
  TToken At;  // the first token
  QString Found;
  qint64 Number = 0;
  QString Text;
  std::vector<TToken> Elements;  // a set's identifiers
  QStringList Items;
  QByteArray Bytes;
};

class TReader {
public:
  TReader(const QString &Text, TComponent *Root) : FLexer(Text), FRoot(Root) {}

  void Read() {
    {
      struct TLoading {
        TComponent *Root;
        explicit TLoading(TComponent *R) : Root(R) { Root->SetLoading(true); }
        ~TLoading() { Root->SetLoading(false); }
      } Loading(FRoot);
      try {
        Parse();
      } catch (...) {
        Undo();
        throw;
      }
    }
    // Then what had to wait for the whole form (a label's size, the tab order),
    // the root last, as it orders its own children.
    for (const QPointer<TComponent> &Created : FCreated)
      if (auto *Control = qobject_cast<TControl *>(Created.data())) Control->Loaded();
    if (auto *Control = qobject_cast<TControl *>(FRoot)) Control->Loaded();
  }

private:
  struct THeader {
    TToken Object, Name, Class;
  };
  struct TReference {
    QPointer<QObject> Target;
    QMetaProperty Property;
    TToken At;
  };

  void Advance() { FToken = FLexer.Next(); }

  void Expect(QChar Symbol, const QString &What) {
    if (!FToken.Is(Symbol)) Fail(FToken, What + QStringLiteral(" expected, found ") + Describe(FToken));
    Advance();
  }

  TToken ExpectIdentifier(const QString &What) {
    if (FToken.Type != TToken::Identifier) Fail(FToken, What + QStringLiteral(" expected, found ") + Describe(FToken));
    TToken T = FToken;
    Advance();
    return T;
  }

  void Parse() {
    for (int I = 0; I < FRoot->ComponentCount(); ++I) FNames.insert(FRoot->Components(I)->Name().toCaseFolded());
    Advance();
    const THeader Header = ReadHeader();
    const QString RootClass = QString::fromLatin1(FRoot->metaObject()->className());
    if (Header.Class.Text != RootClass)
      Fail(Header.Class, QStringLiteral("class %1 expected, found %2").arg(RootClass, Header.Class.Text));
    FRoot->SetName(Header.Name.Text);
    // Iterative, so that no nesting uses up the stack.
    std::vector<TComponent *> Open{FRoot};
    while (!Open.empty()) {
      if (FToken.IsWord(u"object")) {
        if (Open.size() == MaxDepth) Fail(FToken, QStringLiteral("objects nested deeper than %1").arg(MaxDepth));
        Open.push_back(ReadObject(Open.back()));
      } else if (FToken.IsWord(u"end")) {
        Open.pop_back();
        Advance();
      } else if (FToken.Type == TToken::Identifier) {
        ReadProperty(Open.back());
      } else if (FToken.Type == TToken::End) {
        Fail(FToken, QStringLiteral("end expected, found end of text"));
      } else {
        Fail(FToken, QStringLiteral("property, object or end expected, found ") + Describe(FToken));
      }
    }
    if (FToken.Type != TToken::End) Fail(FToken, QStringLiteral("end of text expected, found ") + Describe(FToken));
    ResolveReferences();
  }

  // "object Name: Class", or "object Class" for a component without a name.
  THeader ReadHeader() {
    THeader H;
    if (!FToken.IsWord(u"object")) Fail(FToken, QStringLiteral("object expected, found ") + Describe(FToken));
    H.Object = FToken;
    Advance();
    H.Class = ExpectIdentifier(QStringLiteral("component name"));
    if (FToken.Is(u':')) {
      Advance();
      H.Name = H.Class;
      H.Class = ExpectIdentifier(QStringLiteral("class name"));
    }
    return H;
  }

  TComponent *ReadObject(TComponent *Enclosing) {
    const THeader H = ReadHeader();
    const QMetaObject *Meta = FindClass(H.Class.Text);
    if (!Meta) Fail(H.Class, QStringLiteral("unknown class ") + H.Class.Text);
    auto *Container = qobject_cast<TWinControl *>(Enclosing);
    const bool IsControl = Meta->inherits(&TControl::staticMetaObject);
    if (IsControl && !Container)
      Fail(H.Class, QStringLiteral("control %1 cannot be placed in %2, which is no windowed control")
                        .arg(H.Class.Text, QString::fromLatin1(Enclosing->metaObject()->className())));
    const QString Name = H.Name.Text;
    if (!Name.isEmpty() && FNames.contains(Name.toCaseFolded()))
      Fail(H.Name, QStringLiteral("duplicate component name ") + Name);
    if (qsizetype(FCreated.size()) == MaxComponents)
      Fail(H.Object, QStringLiteral("more than %1 components").arg(MaxComponents));

    TComponent *Component = CreateComponent(Meta, FRoot);
    if (!Component) Fail(H.Class, QStringLiteral("class %1 cannot be created").arg(H.Class.Text));
    FCreated.emplace_back(Component);
    if (IsControl) static_cast<TControl *>(Component)->SetParent(Container);
    if (!Name.isEmpty()) {
      FNames.insert(Name.toCaseFolded());
      Component->SetName(Name);
      AssignField(Component, H);
    }
    return Component;
  }

  void AssignField(TComponent *Component, const THeader &H) {
    const QMetaObject *RootMeta = FRoot->metaObject();
    const int Index = RootMeta->indexOfProperty(H.Name.Text.toLatin1().constData());
    if (Index < FirstProperty()) return;
    const QMetaProperty Field = RootMeta->property(Index);
    if (KindOf(Field) != TKind::Reference || Field.isStored()) return;
    const QMetaObject *FieldClass = Field.metaType().metaObject();
    if (!Component->metaObject()->inherits(FieldClass))
      Fail(H.Class, QStringLiteral("%1 is a %2, but the field %1 of %3 is a %4")
                        .arg(H.Name.Text, H.Class.Text, QString::fromLatin1(RootMeta->className()),
                             QString::fromLatin1(FieldClass->className())));
    Field.write(FRoot, PointerVariant(Field.metaType(), Component));
    FFields.push_back(Field);
  }

  // Name[.Name...] = Value
  void ReadProperty(TComponent *Component) {
    const QString ClassName = QString::fromLatin1(Component->metaObject()->className());
    TToken NameToken = ExpectIdentifier(QStringLiteral("property name"));
    if (NameToken.Text == u"Name") Fail(NameToken, QStringLiteral("Name belongs in the object header"));
    QString Path = NameToken.Text;
    QObject *Target = Component;
    QMetaProperty Property = FindProperty(Target, NameToken, Path, ClassName);
    while (FToken.Is(u'.')) {
      Advance();
      if (KindOf(Property) != TKind::Object) Fail(NameToken, QStringLiteral("%1 has no properties").arg(Path));
      QObject *Sub = ObjectOf(Property.read(Target));
      if (!Sub) Fail(NameToken, QStringLiteral("%1 is nil").arg(Path));
      NameToken = ExpectIdentifier(QStringLiteral("property name"));
      Path += u'.' + NameToken.Text;
      Target = Sub;
      Property = FindProperty(Target, NameToken, Path, ClassName);
    }
    const TKind Kind = KindOf(Property);
    if (Kind == TKind::Object) Fail(NameToken, QStringLiteral("%1 is an object: name one of its properties (%1.<property>)").arg(Path));
    if (Kind == TKind::Unsupported) Fail(NameToken, QStringLiteral("%1 has a type that forms do not store").arg(Path));
    if (!Property.isWritable()) Fail(NameToken, QStringLiteral("%1 is read-only").arg(Path));
    Expect(u'=', QStringLiteral("'='"));
    const TValue Value = ReadValue();
    Assign(Target, Property, Kind, Path, Value);
  }

  static QMetaProperty FindProperty(const QObject *Target, const TToken &Name, const QString &Path, const QString &ClassName) {
    const QMetaObject *Meta = Target->metaObject();
    const int Index = Meta->indexOfProperty(Name.Text.toLatin1().constData());
    if (Index < FirstProperty()) Fail(Name, QStringLiteral("unknown property %1 in %2").arg(Path, ClassName));
    return Meta->property(Index);
  }

  TValue ReadValue() {
    TValue V;
    V.At = FToken;
    V.Found = Describe(FToken);
    switch (FToken.Type) {
      case TToken::Integer:
        V.Type = TValue::Integer;
        V.Number = FToken.Number;
        Advance();
        return V;
      case TToken::Identifier:
        V.Type = TValue::Identifier;
        V.Text = FToken.Text;
        Advance();
        return V;
      case TToken::String:
        V.Type = TValue::String;
        V.Text = FToken.Text;
        Advance();
        return V;
      default: break;
    }
    if (FToken.Is(u'[')) {
      V.Type = TValue::Set;
      V.Found = QStringLiteral("a set");
      Advance();
      while (!FToken.Is(u']')) {
        V.Elements.push_back(ExpectIdentifier(QStringLiteral("identifier")));
        if (FToken.Is(u',')) {
          Advance();
          if (FToken.Is(u']')) Fail(FToken, QStringLiteral("identifier expected, found ']'"));
        } else if (!FToken.Is(u']')) {
          Fail(FToken, QStringLiteral("',' or ']' expected, found ") + Describe(FToken));
        }
      }
      Advance();
    } else if (FToken.Is(u'(')) {
      V.Type = TValue::List;
      V.Found = QStringLiteral("a list");
      Advance();
      while (!FToken.Is(u')')) {
        if (FToken.Type != TToken::String) Fail(FToken, QStringLiteral("string or ')' expected, found ") + Describe(FToken));
        if (V.Items.size() == MaxListItems) Fail(V.At, QStringLiteral("list longer than %1 strings").arg(MaxListItems));
        V.Items.append(FToken.Text);
        Advance();
      }
      Advance();
    } else if (FToken.Is(u'{')) {
      V.Type = TValue::Binary;
      V.Found = QStringLiteral("binary data");
      V.Bytes = FLexer.ReadBinary(FToken);
      Advance();
    } else {
      Fail(FToken, QStringLiteral("value expected, found ") + Describe(FToken));
    }
    return V;
  }

  void Assign(QObject *Target, const QMetaProperty &Property, TKind Kind, const QString &Path, const TValue &V) {
    const auto Expected = [&](const QString &What) -> void {
      Fail(V.At, QStringLiteral("%1 expected for %2, found %3").arg(What, Path, V.Found));
    };
    const auto InRange = [&](qint64 Number) {
      TRange R = IntegerRange(Property.metaType());
      // A class may hold an integer property to narrower limits than its
      // type's ("range P" = "Min..Max"), as a writer that clamps would.
      const QByteArray Key = QByteArray("range ") + Property.name();
      if (const int Info = Target->metaObject()->indexOfClassInfo(Key.constData()); Info >= 0) {
        const QList<QByteArray> Limits = QByteArray(Target->metaObject()->classInfo(Info).value()).split('.');
        if (Limits.size() == 3) R = {std::max(R.Min, Limits[0].toLongLong()), std::min(R.Max, Limits[2].toLongLong())};
      }
      if (Number < R.Min || Number > R.Max)
        Fail(V.At, QStringLiteral("%1 is out of range for %2 (%3..%4)").arg(Number).arg(Path).arg(R.Min).arg(R.Max));
      return Number;
    };
    const auto Unknown = [&](const TToken &At) -> void {
      Fail(At, QStringLiteral("unknown identifier %1 for %2").arg(At.Text, Path));
    };
    QVariant Variant;
    switch (Kind) {
      case TKind::Bool:
        if (V.Type != TValue::Identifier || (V.Text != u"True" && V.Text != u"False")) Expected(QStringLiteral("True or False"));
        Variant = V.Text == u"True";
        break;
      case TKind::Integer:
        if (V.Type != TValue::Integer) Expected(QStringLiteral("a number"));
        Variant = IntegralVariant(Property.metaType(), InRange(V.Number));
        break;
      case TKind::Enum: {
        const QMetaEnum Enum = Property.enumerator();
        if (V.Type == TValue::Identifier) {
          bool Ok = false;
          const int Number = Enum.keyToValue(V.Text.toLatin1().constData(), &Ok);
          if (!Ok) Unknown(V.At);
          Variant = IntegralVariant(Property.metaType(), Number);
        } else if (V.Type == TValue::Integer && TakesNumbers(Enum)) {
          Variant = IntegralVariant(Property.metaType(), InRange(V.Number));
        } else {
          Expected(QStringLiteral("a %1 value").arg(QString::fromLatin1(Enum.name())));
        }
        break;
      }
      case TKind::Set: {
        if (V.Type != TValue::Set) Expected(QStringLiteral("a set"));
        const QMetaEnum Enum = Property.enumerator();
        int Bits = 0;
        for (const TToken &Element : V.Elements) {
          bool Ok = false;
          const int Bit = Enum.keyToValue(Element.Text.toLatin1().constData(), &Ok);
          if (!Ok) Unknown(Element);
          Bits |= Bit;
        }
        Variant = IntegralVariant(Property.metaType(), Bits);
        break;
      }
      case TKind::String:
        if (V.Type != TValue::String) Expected(QStringLiteral("a string"));
        Variant = V.Text;
        break;
      case TKind::StringList:
        if (V.Type != TValue::List) Expected(QStringLiteral("a list of strings"));
        Variant = V.Items;
        break;
      case TKind::Binary:
        if (V.Type != TValue::Binary) Expected(QStringLiteral("binary data"));
        Variant = V.Bytes;
        break;
      case TKind::Event: {
        if (V.Type != TValue::Identifier) Expected(QStringLiteral("a method name"));
        const QByteArray Method = V.Text.toLatin1();
        if (!TNotifyEvent::CanBind(FRoot, Method))
          Fail(V.At, QStringLiteral("%1 has no method %2").arg(QString::fromLatin1(FRoot->metaObject()->className()), V.Text));
        Variant = QVariant::fromValue(TNotifyEvent(FRoot, Method));
        break;
      }
      case TKind::Reference:
        if (V.Type != TValue::Identifier) Expected(QStringLiteral("a component name"));
        FReferences.push_back({Target, Property, V.At});
        return;
      case TKind::Unsupported:
      case TKind::Object: return;
    }
    Property.write(Target, Variant);
  }

  // Every reference is checked before any is set, so a failure leaves none
  // pointing at the components about to be freed.
  void ResolveReferences() {
    std::vector<TComponent *> Found;
    for (const TReference &R : FReferences) {
      const QString &Name = R.At.Text;
      TComponent *Component = nullptr;
      if (Name != u"nil") {
        Component = FRoot->FindComponent(Name);
        if (!Component && Name.compare(FRoot->Name(), Qt::CaseInsensitive) == 0) Component = FRoot;
        if (!Component) Fail(R.At, QStringLiteral("unknown component ") + Name);
        const QMetaObject *Wanted = R.Property.metaType().metaObject();
        if (!Component->metaObject()->inherits(Wanted))
          Fail(R.At, QStringLiteral("%1 is a %2, not a %3")
                         .arg(Name, QString::fromLatin1(Component->metaObject()->className()),
                              QString::fromLatin1(Wanted->className())));
      }
      Found.push_back(Component);
    }
    for (size_t I = 0; I < FReferences.size(); ++I)
      if (QObject *Target = FReferences[I].Target)
        FReferences[I].Property.write(Target, PointerVariant(FReferences[I].Property.metaType(), Found[I]));
  }

  void Undo() {
    for (const QMetaProperty &Field : FFields) Field.write(FRoot, PointerVariant(Field.metaType(), nullptr));
    // Freeing a parent frees its child controls too; the guarded pointers see that.
    for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) delete It->data();
  }

  TLexer FLexer;
  TToken FToken;
  TComponent *FRoot;
  std::vector<QPointer<TComponent>> FCreated;
  std::vector<QMetaProperty> FFields;
  std::vector<TReference> FReferences;
  QSet<QString> FNames;
};

// ---------------------------------------------------------------- writing

class TWriter {
public:
  explicit TWriter(const TComponent *Root) : FRoot(Root) {
    Collect(Root);
    for (int I = 0; I < Root->ComponentCount(); ++I)
      if (!qobject_cast<const TControl *>(Root->Components(I))) FWritten.insert(Root->Components(I));
  }

  QString Write() {
    WriteObject(FRoot, 0);
    return FOut;
  }

private:
  // The root's controls that a read would rebuild: owned by the root, under it.
  std::vector<const TControl *> ChildrenOf(const TComponent *Component) const {
    std::vector<const TControl *> Children;
    if (const auto *Container = qobject_cast<const TWinControl *>(Component))
      for (int I = 0; I < Container->ControlCount(); ++I)
        if (Container->Controls(I)->Owner() == FRoot) Children.push_back(Container->Controls(I));
    return Children;
  }

  void Collect(const TComponent *Component) {
    FWritten.insert(Component);
    for (const TControl *Child : ChildrenOf(Component)) Collect(Child);
  }

  void WriteObject(const TComponent *Component, int Level) {
    const QString ClassName = QString::fromLatin1(Component->metaObject()->className());
    const QString Name = Component->Name();
    Line(Level, QStringLiteral("object ") + (Name.isEmpty() ? ClassName : Name + QStringLiteral(": ") + ClassName));
    WriteProperties(Component, QString(), Level + 1, 0);
    for (const TControl *Child : ChildrenOf(Component)) WriteObject(Child, Level + 1);
    if (Component == FRoot)
      for (int I = 0; I < FRoot->ComponentCount(); ++I)
        if (!qobject_cast<const TControl *>(FRoot->Components(I))) WriteObject(FRoot->Components(I), Level + 1);
    Line(Level, QStringLiteral("end"));
  }

  void WriteProperties(const QObject *Object, const QString &Prefix, int Level, int Depth) {
    const QMetaObject *Meta = Object->metaObject();
    const bool IsComponent = qobject_cast<const TComponent *>(Object);
    for (int I = FirstProperty(); I < Meta->propertyCount(); ++I) {
      const QMetaProperty Property = Meta->property(I);
      const QString Name = QString::fromLatin1(Property.name());
      if ((IsComponent && Name == u"Name") || !Property.isStored() || !Property.isReadable() || !StoredNow(Object, Name))
        continue;
      const TKind Kind = KindOf(Property);
      const QVariant Value = Property.read(Object);
      if (Kind == TKind::Object) {
        if (QObject *Sub = ObjectOf(Value); Sub && Depth < MaxSubObjectDepth)
          WriteProperties(Sub, Prefix + Name + u'.', Level, Depth + 1);
        continue;
      }
      if (!Property.isWritable()) continue;
      const std::optional<QString> Text = ValueText(Property, Kind, Value);
      if (!Text || Text == ClassInfo(Meta, "default ", Name)) continue;
      const QString Head = Prefix + Name + QStringLiteral(" = ");
      if (Kind == TKind::StringList)
        WriteLines(Level, Head + u'(', Value.toStringList(), FormString, u')');
      else if (Kind == TKind::Binary)
        WriteLines(Level, Head + u'{', HexLines(Value.toByteArray()), [](const QString &S) { return S; }, u'}');
      else
        Line(Level, Head + *Text);
    }
  }

  static QStringList HexLines(const QByteArray &Bytes) {
    QStringList Lines;
    for (qsizetype I = 0; I < Bytes.size(); I += BytesPerLine)
      Lines.append(QString::fromLatin1(Bytes.mid(I, BytesPerLine).toHex().toUpper()));
    return Lines;
  }

  // Head, then one item a line one level deeper, Close right after the last.
  template <class TFormat>
  void WriteLines(int Level, const QString &Head, const QStringList &Items, TFormat Format, QChar Close) {
    if (Items.isEmpty()) {
      Line(Level, Head + Close);
      return;
    }
    Line(Level, Head);
    for (qsizetype I = 0; I < Items.size(); ++I)
      Line(Level + 1, Format(Items[I]) + (I + 1 == Items.size() ? QString(Close) : QString()));
  }

  static std::optional<QString> ClassInfo(const QMetaObject *Meta, const char *Key, const QString &Name) {
    const int Index = Meta->indexOfClassInfo((Key + Name.toLatin1()).constData());
    if (Index < 0) return std::nullopt;
    return QString::fromUtf8(Meta->classInfo(Index).value());
  }

  // "stored P" may be True, False, Q or !Q for a boolean property Q.
  static bool StoredNow(const QObject *Object, const QString &Name) {
    const std::optional<QString> Rule = ClassInfo(Object->metaObject(), "stored ", Name);
    if (!Rule || *Rule == u"True") return true;
    if (*Rule == u"False") return false;
    const bool Negated = Rule->startsWith(u'!');
    const QByteArray Other = (Negated ? Rule->mid(1) : *Rule).toLatin1();
    return Object->property(Other.constData()).toBool() != Negated;
  }

  // The value as a stored form gives it, on one line; nothing for what a read could not restore.
  std::optional<QString> ValueText(const QMetaProperty &Property, TKind Kind, const QVariant &Value) const {
    switch (Kind) {
      case TKind::Bool: return Value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
      case TKind::Integer: return QString::number(Value.toLongLong());
      case TKind::Enum: {
        const qint64 Number = IntegralValue(Value);
        if (const char *Key = Property.enumerator().valueToKey(int(Number))) return QString::fromLatin1(Key);
        return QString::number(Number);
      }
      case TKind::Set: {
        const QMetaEnum Enum = Property.enumerator();
        const qint64 Bits = IntegralValue(Value);
        QStringList Keys;
        for (int I = 0; I < Enum.keyCount(); ++I)
          if (Enum.value(I) != 0 && (Bits & Enum.value(I)) == Enum.value(I)) Keys.append(QString::fromLatin1(Enum.key(I)));
        return u'[' + Keys.join(QStringLiteral(", ")) + u']';
      }
      case TKind::String: return FormString(Value.toString());
      case TKind::StringList: {
        QStringList Items;
        for (const QString &S : Value.toStringList()) Items.append(FormString(S));
        return u'(' + Items.join(u' ') + u')';
      }
      case TKind::Binary: return u'{' + QString::fromLatin1(Value.toByteArray().toHex().toUpper()) + u'}';
      case TKind::Event: {
        const TNotifyEvent Event = Value.value<TNotifyEvent>();
        if (Event.Target() != FRoot || !TNotifyEvent::CanBind(FRoot, Event.Method())) return std::nullopt;
        return QString::fromLatin1(Event.Method());
      }
      case TKind::Reference: return ReferenceText(qobject_cast<const TComponent *>(ObjectOf(Value)));
      case TKind::Unsupported:
      case TKind::Object: break;
    }
    return std::nullopt;
  }

  // A name that a read finds again, or nothing.
  std::optional<QString> ReferenceText(const TComponent *Component) const {
    if (!Component) return QStringLiteral("nil");
    const QString Name = Component->Name();
    if (Name.isEmpty() || !FWritten.contains(Component)) return std::nullopt;
    const TComponent *Found = FRoot->FindComponent(Name);
    if (Found != Component && !(Component == FRoot && !Found)) return std::nullopt;
    return Name;
  }

  void Line(int Level, const QString &Text) {
    FOut += QString(Level * 2, u' ');
    FOut += Text;
    FOut += u'\n';
  }

  const TComponent *FRoot;
  QSet<const TComponent *> FWritten;
  QString FOut;
};

}  // namespace

QString WriteComponentText(const TComponent *Root) { return TWriter(Root).Write(); }

void ReadComponentText(const QString &Text, TComponent *Root) { TReader(Text, Root).Read(); }
