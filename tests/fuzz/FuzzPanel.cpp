// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Builds a form in code from fuzzed choices: an Orvel panel and a plain panel,
// child controls on them (and on child panels), and any published property of
// any of them, fonts and other sub-objects included, set to a fuzzed value.
// Then it paints everything offscreen, writes the form, reads that text into a
// fresh form and writes again: the reader must take what the writer gave, and
// the second text must equal the first.
#include "FuzzSupport.h"

#include "Buttons.h"
#include "FormText.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QStyleFactory>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Values that sit on some edge: of 16 bits, of 32 bits, of a point size that
// overflows once turned into pixels, and a few ordinary ones.
constexpr qint64 Interesting[] = {0,          1,         -1,        2,        8,          95,     185,
                                  400,        32767,     -32768,    65535,    1610612736, INT_MAX, INT_MIN,
                                  INT_MAX - 1, INT_MIN + 1, 1 << 30, -(1 << 30), 100000};

qint64 Number(FuzzedDataProvider &In, qint64 Min, qint64 Max) {
  if (In.ConsumeBool()) {
    const qint64 V = Interesting[In.ConsumeIntegralInRange<size_t>(0, std::size(Interesting) - 1)];
    if (V >= Min && V <= Max) return V;
  }
  return In.ConsumeIntegralInRange<qint64>(Min, Max);
}

// A variant of the property's own integer, enumeration or set type holding
// Value, which fits it: the low bytes of the 64-bit number.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
QVariant Integral(const QMetaType &Type, qint64 Value) {
  QVariant Variant(Type);
  std::memcpy(Variant.data(), &Value, size_t(qBound(qsizetype(0), qsizetype(Type.sizeOf()), qsizetype(sizeof Value))));
  return Variant;
}

QString Text(FuzzedDataProvider &In) {
  return QString::fromUtf8(QByteArray::fromStdString(In.ConsumeRandomLengthString(48)));
}

// A value for Property, or an invalid variant for a kind this target leaves alone.
QVariant ValueFor(FuzzedDataProvider &In, const QMetaProperty &Property) {
  const QMetaType Type = Property.metaType();
  if (Property.isFlagType()) {
    const QMetaEnum Enum = Property.enumerator();
    int Bits = 0;
    for (int I = 0; I < Enum.keyCount(); ++I)
      if (In.ConsumeBool()) Bits |= Enum.value(I);
    return Integral(Type, Bits);
  }
  if (Property.isEnumType()) {
    const QMetaEnum Enum = Property.enumerator();
    const QByteArray Name = Enum.name();
    // Colours and cursors take any number besides their named values.
    if ((Name == "TColor" || Name == "TCursor") && In.ConsumeBool()) return Integral(Type, Number(In, INT_MIN, INT_MAX));
    return Integral(Type, Enum.value(In.ConsumeIntegralInRange(0, Enum.keyCount() - 1)));
  }
  switch (Type.id()) {
    case QMetaType::Bool: return In.ConsumeBool();
    case QMetaType::Int: return int(Number(In, INT_MIN, INT_MAX));
    case QMetaType::Short: return QVariant::fromValue(qint16(Number(In, SHRT_MIN, SHRT_MAX)));
    case QMetaType::QString: return Text(In);
    case QMetaType::QStringList: {
      QStringList Items;
      for (int I = In.ConsumeIntegralInRange(0, 6); I > 0; --I) Items.append(Text(In));
      return Items;
    }
    default: return {};
  }
}

bool IsObject(const QMetaProperty &Property) {
  const QMetaObject *Meta = Property.metaType().metaObject();
  return (Property.metaType().flags() & QMetaType::PointerToQObject) && Meta &&
         Meta->inherits(&TPersistent::staticMetaObject) && !Meta->inherits(&TComponent::staticMetaObject);
}

// Sets one published property of Target (or of a sub-object such as its Font)
// to a fuzzed value. Names, events and references stay as they are.
void SetProperty(FuzzedDataProvider &In, QObject *Target) {
  for (int Depth = 0; Depth < 2; ++Depth) {
    const QMetaObject *Meta = Target->metaObject();
    const int First = QObject::staticMetaObject.propertyCount();
    if (Meta->propertyCount() <= First) return;
    const QMetaProperty Property = Meta->property(In.ConsumeIntegralInRange(First, Meta->propertyCount() - 1));
    if (IsObject(Property)) {
      QObject *Sub = *static_cast<QObject *const *>(Property.read(Target).constData());
      if (!Sub) return;
      Target = Sub;
      continue;
    }
    if (!Property.isWritable() || qstrcmp(Property.name(), "Name") == 0) return;
    const QVariant Value = ValueFor(In, Property);
    if (Value.isValid()) Property.write(Target, Value);
    return;
  }
}

// The classes children are made of.
const QMetaObject *const ChildClasses[] = {&TEdit::staticMetaObject,  &TLabel::staticMetaObject,
                                           &TPanel::staticMetaObject, &TOrvelPanel::staticMetaObject,
                                           &TButton::staticMetaObject, &TBitBtn::staticMetaObject,
                                           &TMemo::staticMetaObject};

// Paints the widget's top-left corner, as far as a small image reaches.
void Paint(QWidget *Widget) {
  QImage Image(qBound(1, Widget->width(), 256), qBound(1, Widget->height(), 256), QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::transparent);
  Widget->render(&Image);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  FuzzSupport::Start("orvel_fuzz_panel");
  // Fusion caches a whole button's bevel in one pixmap, gigabytes for a button
  // of 32767 x 32767 pixels; that is the style's own affair, not what this
  // target looks for, so it paints in a style that draws straight.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
  FuzzedDataProvider In(Data, Size);
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetName(QStringLiteral("Form1"));
  Form->SetClientWidth(In.ConsumeIntegralInRange(1, 400));
  Form->SetClientHeight(In.ConsumeIntegralInRange(1, 300));

  std::vector<TControl *> Controls;
  std::vector<TWinControl *> Containers{Form.get()};
  int Serial = 0;
  const auto Add = [&](const QMetaObject *Meta, TWinControl *Parent) {
    auto *Control = static_cast<TControl *>(CreateComponent(Meta, Form.get()));
    Control->SetName(QString::fromLatin1(Meta->className()).mid(1) + QString::number(++Serial));
    Control->SetParent(Parent);
    Controls.push_back(Control);
    if (auto *Panel = qobject_cast<TCustomPanel *>(Control)) Containers.push_back(Panel);
    return Control;
  };
  auto *OrvelPanel = static_cast<TOrvelPanel *>(Add(&TOrvelPanel::staticMetaObject, Form.get()));
  OrvelPanel->SetHintAsLabel(true);
  Add(&TPanel::staticMetaObject, Form.get());

  for (int Step = 0; Step < 48 && In.remaining_bytes() > 0; ++Step) {
    if (In.ConsumeIntegralInRange(0, 3) == 0 && Controls.size() < 24) {
      const QMetaObject *Meta = ChildClasses[In.ConsumeIntegralInRange<size_t>(0, std::size(ChildClasses) - 1)];
      TWinControl *Parent = Containers[In.ConsumeIntegralInRange<size_t>(1, Containers.size() - 1)];
      Add(Meta, Parent);
    } else {
      SetProperty(In, Controls[In.ConsumeIntegralInRange<size_t>(0, Controls.size() - 1)]);
    }
  }

  // What a read does once the whole form is in (a label sizes itself to its
  // text), so that the form compares with one read from its text.
  for (TControl *Control : Controls) Control->Loaded();
  Form->Loaded();

  Paint(Form->Handle());
  for (TWinControl *Container : Containers) Paint(Container->Handle());

  QString Written;
  try {
    Written = WriteComponentText(Form.get());
  } catch (const EWriteError &E) {
    FuzzSupport::Fault(E.what(), QString());
  }
  auto Again = std::make_unique<TForm>(nullptr);
  try {
    ReadComponentText(Written, Again.get());
  } catch (const EReadError &E) {
    FuzzSupport::Fault(E.what(), Written);
  }
  const QString Rewritten = WriteComponentText(Again.get());
  if (Rewritten != Written) FuzzSupport::Fault("written again differently", Written + QStringLiteral("---\n") + Rewritten);
  return 0;
}
