// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Writing a stored form: the root, its controls nested by parent and its other
// components, each property in meta-object order; refused where a read would fail.
#include "FormText.h"
#include "FormValues.h"

#include "Controls.h"

#include <QSet>

#include <optional>

namespace FormText {
namespace {

// Turns a live component tree into stored-form text in two passes over the same selection of
// components. The first pass gathers every component that will appear, so a reference can be
// judged even when its target comes later in the text. The second walks the tree, emitting a
// header, the properties, the nested objects and an end for each component, and appends to one
// output string. Each value is checked against the reader's limits before it becomes text; one
// that breaks them ends the whole write with EWriteError, while a value that merely cannot be
// restored is dropped without a message.
constexpr int BytesPerLine = 32;

// Printable ASCII in quotes, every other character as #code point.
QString FormString(const QString &S) {
  // Quoted tells whether a quoted run is open; a quote is emitted just where printable and other
  // characters meet. The text it's followed by a tab becomes 'it''s'#9.
  QString Out;
  bool Quoted = false;
  for (qsizetype I = 0; I < S.size(); ++I) {
    char32_t Code = S[I].unicode();
    // A surrogate pair is one code point and so one #number, which is why the index skips its
    // second half. A lone surrogate falls through and is written under its own code.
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

// Serves one write: the output, the component count and the names seen build up in its fields and
// are not reset, so Write may be called just once per instance.
class TWriter {
public:
  explicit TWriter(const TComponent *Root) : FRoot(Root) {
    Collect(Root);
    // Controls are left out here because they count only when reached through their parents; one
    // that the root owns but that sits outside its tree must not become a valid reference target.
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
    // Both the gathering pass and the writing pass take their children from here, which keeps
    // FWritten equal to what is written. Skipping a control with another owner also skips
    // everything below it.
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

  // Reads FComponent for the message, so WriteObject must have set it first.
  [[noreturn]] void Refuse(const QString &Path, const QString &Why) const {
    const QString Name = FComponent->Name().isEmpty() ? QString::fromLatin1(FComponent->metaObject()->className())
                                                      : FComponent->Name();
    throw EWriteError(Path.isEmpty() ? Name + QStringLiteral(": ") + Why : Name + u'.' + Path + QStringLiteral(": ") + Why);
  }

  void WriteObject(const TComponent *Component, int Level) {
    FComponent = Component;
    // The root is at level 0, so level 63 is the 64th and last one allowed.
    if (Level >= MaxDepth) Refuse(QString(), QStringLiteral("objects nested deeper than %1").arg(MaxDepth));
    // The root is not counted: 4096 components below it pass, the next one is refused.
    if (Component != FRoot && ++FCount > MaxComponents) Refuse(QString(), QStringLiteral("more than %1 components").arg(MaxComponents));
    const QString ClassName = QString::fromLatin1(Component->metaObject()->className());
    const QString Name = Component->Name();
    if (!Name.isEmpty() && !IsValidIdent(Name)) Refuse(QString(), QStringLiteral("'%1' is not a valid component name").arg(Name));
    // Names are compared without regard to case, so Panel1 and PANEL1 clash. Unnamed components
    // may repeat, and the root's own name is not entered in the set.
    if (Component != FRoot && !Name.isEmpty() && FNames.contains(Name.toCaseFolded()))
      Refuse(QString(), QStringLiteral("a second component of that name"));
    if (Component != FRoot) FNames.insert(Name.toCaseFolded());
    Line(Level, QStringLiteral("object ") + (Name.isEmpty() ? ClassName : Name + QStringLiteral(": ") + ClassName));
    // Properties go before the children, while FComponent still names this component; each child's
    // WriteObject replaces it.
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
      // The name is already in the object's header line.
      if ((IsComponent && Name == u"Name") || !Property.isStored() || !Property.isReadable() || !StoredNow(Object, Name))
        continue;
      const TKind Kind = KindOf(Property);
      const QVariant Value = Property.read(Object);
      // Sub-objects are handled before the test for a write accessor: their own properties are
      // what gets written, under a longer prefix such as Font., so the holding property may be
      // read-only.
      if (Kind == TKind::Object) {
        // At the depth limit the sub-object is left out rather than refused, which ends the
        // recursion for a class that holds itself.
        if (QObject *Sub = ObjectOf(Value); Sub && Depth < MaxSubObjectDepth)
          WriteProperties(Sub, Prefix + Name + u'.', Level, Depth + 1);
        continue;
      }
      if (!Property.isWritable()) continue;
      CheckReadable(Object, Property, Prefix + Name, Kind, Value);
      const std::optional<QString> Text = ValueText(Property, Kind, Value);
      // Text holds a value once the first test has passed, so a property with no declared default,
      // for which ClassInfo gives nothing, never compares equal and is written. For lists and
      // binary data the one-line Text serves this comparison alone; the output below is laid out
      // afresh.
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

  // Refuses a value the reader would not take back.
  void CheckReadable(const QObject *Object, const QMetaProperty &Property, const QString &Path, TKind Kind,
                     const QVariant &Value) const {
    const auto CheckString = [&](const QString &S) {
      // The size counts UTF-16 units, so a character outside the basic plane counts as two.
      if (S.size() > MaxStringLength)
        Refuse(Path, QStringLiteral("a string of %1 characters, longer than %2").arg(S.size()).arg(MaxStringLength));
    };
    switch (Kind) {
      case TKind::Integer: {
        const qint64 Number = Value.toLongLong();
        const TRange R = StoredRange(Object->metaObject(), Property);
        if (Number < R.Min || Number > R.Max)
          Refuse(Path, QStringLiteral("%1 is out of range (%2..%3)").arg(Number).arg(R.Min).arg(R.Max));
        break;
      }
      case TKind::Enum: {
        const QMetaEnum Enum = Property.enumerator();
        const qint64 Number = IntegralValue(Value);
        // A number without a key passes only for enumerations that accept plain numbers; ValueText
        // then writes it as digits.
        if (!Enum.valueToKey(int(Number)) && !TakesNumbers(Enum))
          Refuse(Path, QStringLiteral("%1 is no %2 value").arg(Number).arg(QString::fromLatin1(Enum.name())));
        break;
      }
      case TKind::String: CheckString(Value.toString()); break;
      case TKind::StringList: {
        const QStringList Items = Value.toStringList();
        if (Items.size() > MaxListItems)
          Refuse(Path, QStringLiteral("a list of %1 strings, longer than %2").arg(Items.size()).arg(MaxListItems));
        for (const QString &Item : Items) CheckString(Item);
        break;
      }
      case TKind::Binary:
        if (Value.toByteArray().size() > MaxBinaryBytes)
          Refuse(Path, QStringLiteral("%1 bytes of binary data, more than %2").arg(Value.toByteArray().size()).arg(MaxBinaryBytes));
        break;
      default: break;
    }
  }

  static QStringList HexLines(const QByteArray &Bytes) {
    QStringList Lines;
    // 70 bytes give lines of 32, 32 and 6 bytes; mid stops at the end of the data. Empty data
    // gives no lines, and WriteLines then puts both brackets on one line.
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
    // Key ends in a space, giving for example "default Caption". The lookup starts at the most
    // derived class, so a subclass can override an inherited entry or add one for an inherited
    // property, as TForm does with "stored Width".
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
    // With the rule !Q, a false Q gives false != true, so the property is stored; a true Q leaves
    // it out.
    return Object->property(Other.constData()).toBool() != Negated;
  }

  // The value as a stored form gives it, on one line; nothing for what a read could not restore.
  std::optional<QString> ValueText(const QMetaProperty &Property, TKind Kind, const QVariant &Value) const {
    // These spellings are also what a declared default is compared with, so it must match them
    // exactly: sets in the enumeration's key order joined by a comma and a space, hex digits in
    // upper case.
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
        // A key of value 0 would match every set, so it is skipped. A key covering several bits is
        // listed only when all of them are set: with A = 1 and B = 2, the number 3 gives [A, B].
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
    // The name must lead back to this very component, or a read would bind the reference to
    // another. The root is also accepted when no component it owns answers to its name.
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
  const TComponent *FComponent = nullptr;  // the one being written, for messages
  // Leaves out the root.
  qsizetype FCount = 0;
  // Case-folded names of the components written so far, without the root's.
  QSet<QString> FNames;
};

}  // namespace
}  // namespace FormText

// Root must not be null. Text is returned only after the whole tree has been written, so a refusal
// leaves the caller with the exception and no partial form.
QString WriteComponentText(const TComponent *Root) { return FormText::TWriter(Root).Write(); }
