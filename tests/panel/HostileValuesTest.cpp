// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Enumeration values that name nothing, on both faces, however they come:
// from code, through setProperty with any numeric type, and from a stored
// form. Each is refused and the property keeps the value it had.
#include "FormText.h"
#include "OrvelPanel.h"
#include "OrvelPnl.h"

#include <QMetaEnum>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>

namespace {

const int Hostile[] = {256, 258, -1, INT_MAX};

// The same number in each form a QVariant may bring it: a program's int,
// a script's 64-bit or unsigned number, a double, or text.
QList<QVariant> Forms(int Value) {
  return {Value, qint64(Value), quint64(uint(Value)), double(Value), QString::number(Value), QByteArray::number(Value)};
}

struct TEnumProperty {
  const char *Name;
  const char *Property;
  std::function<QObject *()> Make;
  int Held;  // a value other than the default, set first: it must stay
  // Writes through the C++ setter the ordinal as the enumeration type holds it.
  std::function<void(QObject *, int)> Set;
};
void PrintTo(const TEnumProperty &Case, std::ostream *Out) { *Out << Case.Name; }

TOrvelPanel *Toolkit(QObject *Object) { return static_cast<TOrvelPanel *>(Object); }
OrvelPanel *Qt(QObject *Object) { return static_cast<OrvelPanel *>(Object); }

const TEnumProperty Properties[] = {
    {"ToolkitPosition", "HintLabelPosition", [] { return new TOrvelPanel(nullptr); }, int(tpBelow),
     [](QObject *P, int V) { Toolkit(P)->SetHintLabelPosition(TLabelPos(V)); }},
    {"ToolkitVPosition", "HintLabelVPosition", [] { return new TOrvelPanel(nullptr); }, int(tvTop),
     [](QObject *P, int V) { Toolkit(P)->SetHintLabelVPosition(TLabelVPos(V)); }},
    {"ToolkitHPosition", "HintLabelHPosition", [] { return new TOrvelPanel(nullptr); }, int(thCenter),
     [](QObject *P, int V) { Toolkit(P)->SetHintLabelHPosition(TLabelHPos(V)); }},
    {"ToolkitFont3D", "HintLabelFont3D", [] { return new TOrvelPanel(nullptr); }, int(tfInsetHeavy),
     [](QObject *P, int V) { Toolkit(P)->SetHintLabelFont3D(TLabelFont3D(V)); }},
    {"QtPosition", "hintLabelPosition", [] { return new OrvelPanel; }, int(OrvelPanel::Above),
     [](QObject *P, int V) { Qt(P)->setHintLabelPosition(OrvelPanel::LabelPosition(V)); }},
    {"QtEffect", "hintLabelEffect", [] { return new OrvelPanel; }, int(OrvelPanel::InsetLight),
     [](QObject *P, int V) { Qt(P)->setHintLabelEffect(OrvelPanel::TextEffect(V)); }},
    {"QtRowWrap", "rowWrapPolicy", [] { return new OrvelPanel; }, int(OrvelPanel::WrapAllRows),
     [](QObject *P, int V) { Qt(P)->setRowWrapPolicy(OrvelPanel::RowWrapPolicy(V)); }},
};

class HostileEnumerationValues : public ::testing::TestWithParam<TEnumProperty> {
protected:
  void SetUp() override {
    Panel.reset(GetParam().Make());
    ASSERT_TRUE(Panel->setProperty(GetParam().Property, GetParam().Held));
    ASSERT_EQ(Held(), GetParam().Held);
  }
  int Held() const { return Panel->property(GetParam().Property).toInt(); }
  std::unique_ptr<QObject> Panel;
};

TEST_P(HostileEnumerationValues, ThroughSetPropertyAreRefused) {
  for (int Value : Hostile)
    for (const QVariant &Written : Forms(Value)) {
      Panel->setProperty(GetParam().Property, Written);
      EXPECT_EQ(Held(), GetParam().Held) << Written.typeName() << " " << Value;
    }
}

// What the enumeration type can carry: a toolkit one holds a byte, so only
// its unnamed byte values reach the setter; the Qt face's carry any int.
TEST_P(HostileEnumerationValues, ThroughTheSetterAreRefused) {
  const QMetaEnum Enum = Panel->metaObject()->property(Panel->metaObject()->indexOfProperty(GetParam().Property)).enumerator();
  const bool Byte = QMetaType(Panel->metaObject()->property(Panel->metaObject()->indexOfProperty(GetParam().Property)).metaType()).sizeOf() == 1;
  for (int Value : {Enum.keyCount(), 255, 256, 258, -1, INT_MAX}) {
    if (Byte && (Value < 0 || Value > 255)) continue;
    GetParam().Set(Panel.get(), Value);
    EXPECT_EQ(Held(), GetParam().Held) << Value;
  }
}

// The change signal stays silent for a refused value.
TEST_P(HostileEnumerationValues, SignalNoChange) {
  const QMetaProperty Property = Panel->metaObject()->property(Panel->metaObject()->indexOfProperty(GetParam().Property));
  if (!Property.hasNotifySignal()) GTEST_SKIP() << "the toolkit face has no change signals";
  QSignalSpy Changed(Panel.get(), Property.notifySignal());
  for (int Value : Hostile) Panel->setProperty(GetParam().Property, Value);
  EXPECT_EQ(Changed.count(), 0);
}

// A named value still goes in, by number and by key.
TEST_P(HostileEnumerationValues, NamedValuesStillGoIn) {
  const QMetaProperty Property = Panel->metaObject()->property(Panel->metaObject()->indexOfProperty(GetParam().Property));
  const QMetaEnum Enum = Property.enumerator();
  ASSERT_TRUE(Panel->setProperty(GetParam().Property, qint64(0)));
  EXPECT_EQ(Held(), 0);
  ASSERT_TRUE(Panel->setProperty(GetParam().Property, QString::fromLatin1(Enum.key(2))));
  EXPECT_EQ(Held(), 2);
}

INSTANTIATE_TEST_SUITE_P(All, HostileEnumerationValues, ::testing::ValuesIn(Properties),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// A stored form that gives an enumeration a number, or a name it does not
// have, is refused with its line and column, and the panel keeps its value.
TEST(HostileStoredForms, EnumerationNumbersAndUnknownNamesAreRefused) {
  for (const char *Property : {"HintLabelPosition", "HintLabelVPosition", "HintLabelHPosition", "HintLabelFont3D"})
    for (const QString &Value : {QStringLiteral("256"), QStringLiteral("258"), QStringLiteral("-1"),
                                 QStringLiteral("2147483647"), QStringLiteral("tpNowhere")}) {
      TOrvelPanel Panel(nullptr);
      Panel.setProperty(Property, 1);
      const QString Text = QStringLiteral("object Panel: TOrvelPanel\n  %1 = %2\nend\n").arg(QLatin1String(Property), Value);
      EXPECT_THROW(ReadComponentText(Text, &Panel), EReadError) << Property << " = " << Value.toStdString();
      EXPECT_EQ(Panel.property(Property).toInt(), 1) << Property << " = " << Value.toStdString();
    }
}

}  // namespace
