// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FormText.h"
#include "FormValues.h"

#include "Classes.h"

#include <algorithm>
#include <limits>

// The position goes into the message and is also kept as numbers, so a caller need not parse the
// text to find it.
EReadError::EReadError(int Line, int Column, const QString &Message)
    : std::runtime_error(QStringLiteral("line %1, column %2: %3").arg(Line).arg(Column).arg(Message).toStdString()),
      FLine(Line),
      FColumn(Column) {}

EWriteError::EWriteError(const QString &Message) : std::runtime_error(Message.toStdString()) {}

namespace FormText {

// For these two types a plain number is accepted beside the named values; for other enumerations
// the reader insists on a name.
bool TakesNumbers(const QMetaEnum &Enum) {
  const QByteArray Name = Enum.name();
  return Name == "TColor" || Name == "TCursor";
}

// The order matters. Qt reports a flag type as an enumeration too, so flags are tested first, or
// sets would be taken for single values.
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
    // Tested before TPersistent, so a class that inherits both is a reference to be named, not an
    // object to be entered.
    if (Meta && Meta->inherits(&TComponent::staticMetaObject)) return TKind::Reference;
    if (Meta && Meta->inherits(&TPersistent::staticMetaObject)) return TKind::Object;
  }
  return TKind::Unsupported;
}

namespace {

template <class T>
constexpr TRange RangeOf() {
  return {qint64(std::numeric_limits<T>::min()), qint64(std::numeric_limits<T>::max())};
}

}  // namespace

TRange IntegerRange(const QMetaType &Type) {
  switch (Type.id()) {
    case QMetaType::UInt: return RangeOf<quint32>();
    case QMetaType::Short: return RangeOf<qint16>();
    case QMetaType::UShort: return RangeOf<quint16>();
    case QMetaType::SChar: return RangeOf<qint8>();
    case QMetaType::UChar: return RangeOf<quint8>();
    case QMetaType::LongLong: return RangeOf<qint64>();
    // Covers int and whatever is not listed, including enumerations.
    default: return RangeOf<qint32>();
  }
}

TRange StoredRange(const QMetaObject *Meta, const QMetaProperty &Property) {
  const TRange Full = IntegerRange(Property.metaType());
  // A class may narrow a property with a class info entry named "range " plus the property's name.
  const int Index = Meta->indexOfClassInfo(QByteArray("range ").append(Property.name()).constData());
  if (Index < 0) return Full;
  // "0..100" splits at each dot into "0", an empty part and "100", hence the test for three parts
  // below. An entry of another form is ignored and the full range holds.
  const QList<QByteArray> Ends = QByteArray(Meta->classInfo(Index).value()).split('.');
  bool MinOk = false, MaxOk = false;
  const TRange Declared{Ends.value(0).toLongLong(&MinOk), Ends.value(Ends.size() - 1).toLongLong(&MaxOk)};
  if (Ends.size() != 3 || !MinOk || !MaxOk) return Full;
  // A declared end can narrow the type's range but not widen it.
  return {std::max(Full.Min, Declared.Min), std::min(Full.Max, Declared.Max)};
}

QVariant IntegralVariant(const QMetaType &Type, qint64 Value) {
  // Copies the raw bytes under the given type, so Raw must have exactly that type's size.
  // Signedness does not matter: 200 for an unsigned byte is stored as -56, the same bits.
  const auto Make = [&Type](auto Raw) { return QVariant(Type, &Raw); };
  switch (Type.sizeOf()) {
    case 1: return Make(qint8(Value));
    case 2: return Make(qint16(Value));
    case 8: return Make(qint64(Value));
    default: return Make(qint32(Value));
  }
}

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
  // Without this test the bytes of some other type would be read as a pointer.
  if (!(Value.metaType().flags() & QMetaType::PointerToQObject)) return nullptr;
  return *static_cast<QObject *const *>(Value.constData());
}

// QVariant copies from the address it is given, so it gets the address of the pointer. Nothing
// compares Object with Type here; callers check the class first.
QVariant PointerVariant(const QMetaType &Type, QObject *Object) { return QVariant(Type, &Object); }

// Also the index of the first property a derived class declares, so a lookup result of -1 falls
// below it as well.
int FirstProperty() { return QObject::staticMetaObject.propertyCount(); }

}  // namespace FormText
