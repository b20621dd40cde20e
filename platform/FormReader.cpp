// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Reading a stored form: objects, properties and references, one token ahead
// of the lexer, into a root that already exists.
#include "FormLexer.h"
#include "FormValues.h"

#include "Controls.h"

#include <QHash>
#include <QPointer>
#include <QStringDecoder>

#include <vector>

namespace FormText {
namespace {

// A value as the text gives it, before it meets its property.
struct TValue {
  enum TType { Integer, Identifier, String, Set, List, Binary } Type = Integer;
  // Errors about the value as a whole are reported here, even when it spans many tokens.
  TToken At;  // the first token
  // How a message names the value. For brackets it is replaced by "a set", "a list" or "binary
  // data", as the first token alone would say little.
  QString Found;
  qint64 Number = 0;
  QString Text;
  std::vector<TToken> Elements;  // a set's identifiers
  QStringList Items;
  QByteArray Bytes;
};

// Serves a single read. Parse creates components and sets properties as the text goes by, while
// FCreated, FKept and FReferences gather what is needed to undo it all or to finish it.
class TReader {
public:
  // The lexer points into Text, so the string has to live until Read returns.
  TReader(const QString &Text, TComponent *Root) : FLexer(Text), FRoot(Root) {}

  void Read() {
    {
      // Clears the loading state on both ways out. It is declared outside the try block, so Undo
      // still runs while the root is loading.
      struct TLoading {
        TComponent *Root;
        explicit TLoading(TComponent *R) : Root(R) { Root->SetLoading(true); }
        ~TLoading() { Root->SetLoading(false); }
      } Loading(FRoot);
      try {
        Parse();
      } catch (...) {
        // Undo comes before the rethrow, so the caller gets the original exception with the root's
        // kept values already written back.
        Undo();
        throw;
      }
    }
    // Then what had to wait for the whole form (a label's size, the tab order),
    // the root last, as it orders its own children.
    for (const QPointer<TComponent> &Created : FCreated)
      if (auto *Control = qobject_cast<TControl *>(Created.data())) Control->Loaded();
    // Loading has been switched off by now, as the guard's scope is closed.
    if (auto *Control = qobject_cast<TControl *>(FRoot)) Control->Loaded();
  }

private:
  // Without a name in the text, Name stays a default token with empty Text; ReadObject takes that
  // as unnamed.
  struct THeader {
    TToken Object, Name, Class;
  };
  // A reference property whose value is set only after the last end. The target is guarded, since
  // setters run in between.
  struct TReference {
    QPointer<QObject> Target;
    QMetaProperty Property;
    TToken At;
  };
  // The values of the root, or of an object it holds (its font), as they
  // were before the read.
  struct TKept {
    QPointer<QObject> Target;
    std::vector<std::pair<QMetaProperty, QVariant>> Values;
  };

  // FToken is the one token read but not yet used. Each parsing method starts with it on its own
  // first token and leaves it on the first token after.
  void Advance() { FToken = FLexer.Next(); }

  void Expect(QChar Symbol, const QString &What) {
    if (!FToken.Is(Symbol)) Fail(FToken, What + QStringLiteral(" expected, found ") + Describe(FToken));
    Advance();
  }

  // Returns a copy, because Advance overwrites FToken.
  TToken ExpectIdentifier(const QString &What) {
    if (FToken.Type != TToken::Identifier) Fail(FToken, What + QStringLiteral(" expected, found ") + Describe(FToken));
    TToken T = FToken;
    Advance();
    return T;
  }

  void Parse() {
    // Must come before the first change to the root, its name included, or Undo would restore
    // values that the text had already set.
    Keep(FRoot, 0);
    Advance();
    const THeader Header = ReadHeader();
    const QString RootClass = QString::fromLatin1(FRoot->metaObject()->className());
    // The root already exists, so the header cannot choose its class: the name has to be that of
    // its actual class, and a base class is refused.
    if (Header.Class.Text != RootClass)
      Fail(Header.Class, QStringLiteral("class %1 expected, found %2").arg(RootClass, Header.Class.Text));
    SetName(FRoot, Header.Name);
    // Iterative, so that no nesting uses up the stack.
    std::vector<TComponent *> Open{FRoot};
    while (!Open.empty()) {
      // "object" and "end" are tested ahead of the general identifier branch, so neither can start
      // a property line.
      if (FToken.IsWord(u"object")) {
        // Open already holds the root, so the root counts as one level.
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
    // Waits until the whole text is read, because a property may name a component that is declared
    // further down.
    ResolveReferences();
  }

  // "object Name: Class", or "object Class" for a component without a name.
  THeader ReadHeader() {
    THeader H;
    if (!FToken.IsWord(u"object")) Fail(FToken, QStringLiteral("object expected, found ") + Describe(FToken));
    H.Object = FToken;
    Advance();
    // Taken as the class until a colon shows it was the name. "object Label1: TLabel" first puts
    // Label1 in Class, then moves it to Name; "object TLabel" leaves Name empty.
    H.Class = ExpectIdentifier(QStringLiteral("component name"));
    if (FToken.Is(u':')) {
      Advance();
      H.Name = H.Class;
      H.Class = ExpectIdentifier(QStringLiteral("class name"));
    }
    return H;
  }

  // Reads only the header and creates the component; Parse then reads its body, with the result on
  // top of the stack. The checks come before the creation, so most errors leave nothing new to
  // free.
  TComponent *ReadObject(TComponent *Enclosing) {
    const THeader H = ReadHeader();
    const QMetaObject *Meta = FindClass(H.Class.Text);
    if (!Meta) Fail(H.Class, QStringLiteral("unknown class ") + H.Class.Text);
    auto *Container = qobject_cast<TWinControl *>(Enclosing);
    // Only a control needs a windowed control around it. Other components may stand inside any
    // object, and the nesting has no effect on them.
    const bool IsControl = Meta->inherits(&TControl::staticMetaObject);
    if (IsControl && !Container)
      Fail(H.Class, QStringLiteral("control %1 cannot be placed in %2, which is no windowed control")
                        .arg(H.Class.Text, QString::fromLatin1(Enclosing->metaObject()->className())));
    const QString Name = H.Name.Text;
    if (FRoot->FindComponent(Name))
      Fail(H.Name, QStringLiteral("duplicate component name ") + Name);
    // Counts the components of the whole form, at every depth but without the root.
    if (qsizetype(FCreated.size()) == MaxComponents)
      Fail(H.Object, QStringLiteral("more than %1 components").arg(MaxComponents));

    // FRoot is passed at every depth, not the enclosing object, so names have to be unique across
    // the whole form and not just among neighbours.
    TComponent *Component = CreateComponent(Meta, FRoot);
    if (!Component) Fail(H.Class, QStringLiteral("class %1 cannot be created").arg(H.Class.Text));
    // Recorded at once, as SetName and AssignField below may throw and Undo frees only what is
    // listed here.
    FCreated.emplace_back(Component);
    // The cast holds because Meta was found to inherit TControl, and Container is not null for a
    // control after the check above.
    if (IsControl) static_cast<TControl *>(Component)->SetParent(Container);
    if (!Name.isEmpty()) {
      SetName(Component, H.Name);
      AssignField(Component, H);
    }
    return Component;
  }

  // A name the component refuses (one its owner already has) is an error at the name.
  static void SetName(TComponent *Component, const TToken &Name) {
    try {
      Component->SetName(Name.Text);
    } catch (const EComponentError &E) {
      // Turns the component's own exception into an EReadError that carries a position, like the
      // other errors of a read.
      Fail(Name, QString::fromStdString(E.what()));
    }
  }

  // Lets the root's class reach its components through its own properties: a component named
  // Button1 is written to the root's property Button1, if there is one. Having no such property is
  // no error.
  void AssignField(TComponent *Component, const THeader &H) {
    const QMetaObject *RootMeta = FRoot->metaObject();
    const int Index = RootMeta->indexOfProperty(H.Name.Text.toLatin1().constData());
    // Covers both -1 for no match and the properties of QObject itself, which have the lowest
    // indexes.
    if (Index < FirstProperty()) return;
    const QMetaProperty Field = RootMeta->property(Index);
    // A reference that is stored is an ordinary property set by the text. One that is not stored
    // is a field, to be filled from the component's name.
    if (KindOf(Field) != TKind::Reference || Field.isStored()) return;
    const QMetaObject *FieldClass = Field.metaType().metaObject();
    // Needed because PointerVariant relabels the pointer without checking its class.
    if (!Component->metaObject()->inherits(FieldClass))
      Fail(H.Class, QStringLiteral("%1 is a %2, but the field %1 of %3 is a %4")
                        .arg(H.Name.Text, H.Class.Text, QString::fromLatin1(RootMeta->className()),
                             QString::fromLatin1(FieldClass->className())));
    Field.write(FRoot, PointerVariant(Field.metaType(), Component));
  }

  // Name[.Name...] = Value
  void ReadProperty(TComponent *Component) {
    // Messages name the component's class even when the path has moved on to an object it holds.
    const QString ClassName = QString::fromLatin1(Component->metaObject()->className());
    TToken NameToken = ExpectIdentifier(QStringLiteral("property name"));
    // The header has set the name and matched it to a field by now; a second way to set it could
    // break that match.
    if (NameToken.Text == u"Name") Fail(NameToken, QStringLiteral("Name belongs in the object header"));
    QString Path = NameToken.Text;
    QObject *Target = Component;
    QMetaProperty Property = FindProperty(Target, NameToken, Path, ClassName);
    // For Font.Size the first pass finds Font, reads the object it holds and makes that the
    // Target, then looks up Size there. Property thus always belongs to the current Target.
    while (FToken.Is(u'.')) {
      Advance();
      if (KindOf(Property) != TKind::Object) Fail(NameToken, QStringLiteral("%1 has no properties").arg(Path));
      QObject *Sub = ObjectOf(Property.read(Target));
      // A holder may be empty, and there is then nothing to look the next name up in.
      if (!Sub) Fail(NameToken, QStringLiteral("%1 is nil").arg(Path));
      NameToken = ExpectIdentifier(QStringLiteral("property name"));
      Path += u'.' + NameToken.Text;
      Target = Sub;
      Property = FindProperty(Target, NameToken, Path, ClassName);
    }
    // The property is judged before the equals sign is read, so an error about it points at the
    // name and not at the value.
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
    // The lookup is case sensitive. QObject's own objectName counts as unknown too, as its index
    // lies below FirstProperty.
    if (Index < FirstProperty()) Fail(Name, QStringLiteral("unknown property %1 in %2").arg(Path, ClassName));
    return Meta->property(Index);
  }

  TValue ReadValue() {
    TValue V;
    // Both are taken before Advance replaces the token.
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
      // Symbols and the end of the text go on to the bracket tests; End matches none of them and
      // so gives "value expected".
      default: break;
    }
    if (FToken.Is(u'[')) {
      V.Type = TValue::Set;
      V.Found = QStringLiteral("a set");
      Advance();
      // [] is a valid, empty set: the loop does not run and Elements stays empty.
      while (!FToken.Is(u']')) {
        V.Elements.push_back(ExpectIdentifier(QStringLiteral("identifier")));
        if (FToken.Is(u',')) {
          Advance();
          // Without this test the loop would end normally on the bracket and accept a trailing
          // comma, as in [a,].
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
      // Strings follow each other with white space and no commas. ('a' 'b') is two items, while
      // ('a''b') is one, as the lexer reads a doubled quote as part of the string.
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
      // The lexer stands just behind the brace, since FToken is the brace itself. Calling Advance
      // first would read the digits as numbers and identifiers. ReadBinary consumes the closing
      // brace, so Advance then gets the token after it.
      V.Bytes = FLexer.ReadBinary(FToken);
      Advance();
    } else {
      Fail(FToken, QStringLiteral("value expected, found ") + Describe(FToken));
    }
    return V;
  }

  // Turns the parsed value into a variant of the property's exact type. Expected and Unknown
  // throw, so the lines after a call to them run only for a value that fits.
  void Assign(QObject *Target, const QMetaProperty &Property, TKind Kind, const QString &Path, const TValue &V) {
    const auto Expected = [&](const QString &What) -> void {
      Fail(V.At, QStringLiteral("%1 expected for %2, found %3").arg(What, Path, V.Found));
    };
    // Both ends are allowed. The number is returned so that the check can wrap the argument where
    // it is used.
    const auto InRange = [&](qint64 Number) {
      const TRange R = StoredRange(Target->metaObject(), Property);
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
        // The range check runs first, as IntegralVariant cuts the value to the property's size
        // without a word.
        Variant = IntegralVariant(Property.metaType(), InRange(V.Number));
        break;
      case TKind::Enum: {
        const QMetaEnum Enum = Property.enumerator();
        if (V.Type == TValue::Identifier) {
          bool Ok = false;
          // Ok decides, not the result: keyToValue also gives -1 for an unknown name, which could
          // be a real value.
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
        // Names are combined with OR, so their order and repeats make no difference, and an empty
        // set writes 0.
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
        // Handlers are methods of the root, whichever component's event is being set.
        if (!TNotifyEvent::CanBind(FRoot, Method))
          Fail(V.At, QStringLiteral("%1 has no method %2").arg(QString::fromLatin1(FRoot->metaObject()->className()), V.Text));
        Variant = QVariant::fromValue(TNotifyEvent(FRoot, Method));
        break;
      }
      case TKind::Reference:
        if (V.Type != TValue::Identifier) Expected(QStringLiteral("a component name"));
        // Only the name is recorded; whether the component exists and has the right class is
        // checked in ResolveReferences.
        FReferences.push_back({Target, Property, V.At});
        return;
      // ReadProperty has refused both kinds already; they are listed so that the switch covers
      // them.
      case TKind::Unsupported:
      case TKind::Object: return;
    }
    Property.write(Target, Variant);
  }

  // Every reference is checked before any is set, so a failure leaves none
  // pointing at the components about to be freed. The root is loading, so
  // FindComponent looks each name up in its index.
  void ResolveReferences() {
    std::vector<TComponent *> Found;
    Found.reserve(FReferences.size());
    for (const TReference &R : FReferences) {
      const QString &Name = R.At.Text;
      TComponent *Component = nullptr;
      if (Name != u"nil") {
        Component = FRoot->FindComponent(Name);
        // The root is compared separately, ignoring case, so that a component can refer to the
        // form that holds it.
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
    // The second pass only writes. A target that has been freed meanwhile reads as null and is
    // passed over.
    for (size_t I = 0; I < FReferences.size(); ++I)
      if (QObject *Target = FReferences[I].Target)
        FReferences[I].Property.write(Target, PointerVariant(FReferences[I].Property.metaType(), Found[I]));
  }

  // Every value Target and the objects it holds can be given, name and
  // fields included: a few dozen, read once, whatever the text holds.
  void Keep(QObject *Target, int Depth) {
    const TKeptProperties &Properties = KeptProperties(Target->metaObject());
    TKept Kept{Target, {}};
    Kept.Values.reserve(Properties.Values.size());
    for (const QMetaProperty &Property : Properties.Values) Kept.Values.emplace_back(Property, Property.read(Target));
    FKept.push_back(std::move(Kept));
    if (Depth < MaxSubObjectDepth)
      for (const QMetaProperty &Property : Properties.Held)
        if (QObject *Held = ObjectOf(Property.read(Target))) Keep(Held, Depth + 1);
  }

  // A class's properties that Keep reads, found once: those it can write back,
  // and the objects it holds.
  struct TKeptProperties {
    std::vector<QMetaProperty> Values, Held;
  };
  static const TKeptProperties &KeptProperties(const QMetaObject *Meta) {
    static QHash<const QMetaObject *, TKeptProperties> Classes;
    auto It = Classes.find(Meta);
    if (It != Classes.end()) return *It;
    TKeptProperties Properties;
    // Starts behind QObject's own properties, the same limit that FindProperty sets for the text.
    for (int I = FirstProperty(); I < Meta->propertyCount(); ++I) {
      const QMetaProperty Property = Meta->property(I);
      if (!Property.isReadable()) continue;
      // A held object is followed even when its property is read-only, since the text can still
      // change the values inside it.
      if (KindOf(Property) == TKind::Object)
        Properties.Held.push_back(Property);
      else if (Property.isWritable())
        Properties.Values.push_back(Property);
    }
    return *Classes.insert(Meta, std::move(Properties));
  }

  void Undo() {
    // Freeing a parent frees its child controls too; the guarded pointers see that.
    for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It) delete It->data();
    // A setter may change other values (Ctl3D clears ParentCtl3D, Width moves
    // ClientWidth), so each value that differs is written again in the order
    // the class declares them, as a written form gives them, until all agree.
    for (int Round = 0; Round < 3; ++Round) {
      // In the assignment below, the write stands left of ||, so it still happens once Wrote is
      // true.
      bool Wrote = false;
      for (const TKept &Kept : FKept)
        if (QObject *Target = Kept.Target)
          for (const auto &[Property, Value] : Kept.Values)
            if (Property.read(Target) != Value) Wrote = Property.write(Target, Value) || Wrote;
      if (!Wrote) return;
    }
  }

  TLexer FLexer;
  TToken FToken;
  TComponent *FRoot;
  // In order of creation, a parent ahead of its children; Undo walks it backwards.
  std::vector<QPointer<TComponent>> FCreated;
  std::vector<TKept> FKept;
  std::vector<TReference> FReferences;
};

// Where the first byte lies that is not part of well-formed UTF-8 (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a code
// point past U+10FFFF), or -1 when there is none.
qsizetype FirstInvalidUtf8(const QByteArray &Bytes) {
  // Unsigned, so that bytes from 0x80 up do not turn negative in the comparisons.
  const auto *Data = reinterpret_cast<const unsigned char *>(Bytes.constData());
  const qsizetype Size = Bytes.size();
  for (qsizetype I = 0; I < Size;) {
    const unsigned char Lead = Data[I];
    int Length;
    // Min is the smallest code point that needs this length. C0 80 decodes to 0, below 0x80, and
    // is refused as overlong.
    char32_t Min, Code;
    if (Lead < 0x80) {
      ++I;
      continue;
    } else if ((Lead & 0xE0) == 0xC0) {
      Length = 2, Min = 0x80, Code = Lead & 0x1F;
    } else if ((Lead & 0xF0) == 0xE0) {
      Length = 3, Min = 0x800, Code = Lead & 0x0F;
    } else if ((Lead & 0xF8) == 0xF0) {
      Length = 4, Min = 0x10000, Code = Lead & 0x07;
    } else {
      return I;
    }
    for (int K = 1; K < Length; ++K) {
      // The size is tested before the byte is read. The result is the start of the sequence, not
      // the byte that broke it.
      if (I + K >= Size || (Data[I + K] & 0xC0) != 0x80) return I;
      // Each continuation byte adds six bits: E2 82 AC goes from 2 to 130 to 8364, which is
      // U+20AC.
      Code = Code << 6 | (Data[I + K] & 0x3F);
    }
    if (Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return I;
    I += Length;
  }
  return -1;
}

}  // namespace
}  // namespace FormText

void ReadComponentText(const QString &Text, TComponent *Root) { FormText::TReader(Text, Root).Read(); }

void ReadComponentText(const QByteArray &Utf8, TComponent *Root) {
  // A leading byte order mark is kept for the lexer, which takes one and refuses any other.
  const auto Decode = [](QByteArrayView Bytes) -> QString {
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return Decoder.decode(Bytes);
  };
  // Checked before decoding, as the decoder would put replacement characters in place of bad bytes
  // and the error would go unnoticed.
  const qsizetype Bad = FormText::FirstInvalidUtf8(Utf8);
  if (Bad >= 0) {
    // The bytes before Bad are well formed, so decoding just those and finding their end gives the
    // line and column of the bad byte.
    const FormText::TPosition At = FormText::TLexer::EndOf(Decode(QByteArrayView(Utf8).first(Bad)));
    FormText::Fail(At.Line, At.Column,
                   QStringLiteral("invalid UTF-8 (byte 0x%1)")
                       .arg(QString::number(quint8(Utf8[Bad]), 16).toUpper().rightJustified(2, u'0')));
  }
  ReadComponentText(Decode(Utf8), Root);
}
