// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The panel's own properties: values after construction, what is published
// and in which order, the repaint on every write, and the About notice.
#include "OrvelPnl.h"

#include "FormText.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {

TEST(OrvelPanelProperties, NewPanelHoldsTheDefaults) {
  TOrvelPanel Panel(nullptr);
  EXPECT_FALSE(Panel.About());
  EXPECT_FALSE(Panel.HintAsLabel());
  // The cases of StoreNoWrappedOrUnnamedValue expect these same enumeration defaults after a
  // refused ordinal, so a changed default has to be changed there as well.
  EXPECT_EQ(Panel.HintLabelVPosition(), tvCenter);
  EXPECT_EQ(Panel.HintLabelHPosition(), thRight);
  EXPECT_EQ(Panel.HintLabelWidth(), 0);
  EXPECT_EQ(Panel.HintLabelPosition(), tpLeft);
  EXPECT_EQ(Panel.HintInterSpace(), 2);
  EXPECT_EQ(Panel.HintLabelFont3D(), tfNormal);
  // The base panel's construction ran unchanged.
  EXPECT_EQ(Panel.Width(), 185);
  EXPECT_EQ(Panel.Height(), 41);
  EXPECT_EQ(Panel.BevelOuter(), bvRaised);
  EXPECT_EQ(Panel.Color(), clBtnFace);
}

// Qt numbers inherited properties before a class's own, so From = 0 lists the whole chain from
// QObject down, and From = the base's propertyCount() lists just what the derived class adds.
QStringList PropertyNames(const QMetaObject &Meta, int From) {
  QStringList Names;
  for (int I = From; I < Meta.propertyCount(); ++I) Names << QString::fromLatin1(Meta.property(I).name());
  return Names;
}

TEST(OrvelPanelProperties, PublishesThePanelsPropertiesThenItsOwnInOrder) {
  const QMetaObject &Meta = TOrvelPanel::staticMetaObject;
  const QMetaObject &Base = TPanel::staticMetaObject;
  EXPECT_EQ(PropertyNames(Meta, 0).mid(0, Base.propertyCount()), PropertyNames(Base, 0));
  // Qt keeps properties in the order of their declaration, so adding, renaming or moving one in
  // the class fails this comparison.
  EXPECT_EQ(PropertyNames(Meta, Base.propertyCount()),
            (QStringList{"About", "HintAsLabel", "HintLabelVPosition", "HintLabelHPosition", "HintLabelWidth",
                         "HintLabelPosition", "HintInterSpace", "HintLabelFont3D"}));
}

TEST(OrvelPanelProperties, EnumerationsAreOneByte) {
  // Checked when the test is compiled; a wider enumeration stops the build, and nothing is left to
  // run.
  static_assert(sizeof(TLabelPos) == 1 && sizeof(TLabelVPos) == 1 && sizeof(TLabelHPos) == 1 &&
                sizeof(TLabelFont3D) == 1);
}

// Written may hold a number or a text, since setProperty converts it; Stored is compared through
// toInt(), which serves numbers and enumerations alike.
struct TMetaWriteCase {
  const char *Name;
  const char *Property;
  QVariant Written;
  int Stored;
};
void PrintTo(const TMetaWriteCase &Case, std::ostream *Out) { *Out << Case.Name; }

class OrvelPanelMetaObjectWrites : public ::testing::TestWithParam<TMetaWriteCase> {};

// A number written through the meta-object is held at the 16-bit limits, not
// wrapped round; an ordinal that names no value is not stored. Either way the
// panel holds what a stored form could hold.
TEST_P(OrvelPanelMetaObjectWrites, StoreNoWrappedOrUnnamedValue) {
  const TMetaWriteCase &Case = GetParam();
  TOrvelPanel Panel(nullptr);
  // The write has to report success even when the value is limited or refused, so a caller can't
  // tell from the result and must read the property back.
  ASSERT_TRUE(Panel.setProperty(Case.Property, Case.Written));
  // Wrapping would show here: 40000 cut to 16 bits is -25536 and 65536 is 0, while the expected
  // value is 32767 for both.
  EXPECT_EQ(Panel.property(Case.Property).toInt(), Case.Stored);
  // The round trip goes into a fresh panel, so what is read back comes from the text or the
  // defaults and not from the first panel's state.
  const QString Form = WriteComponentText(&Panel);
  TOrvelPanel Reread(nullptr);
  EXPECT_NO_THROW(ReadComponentText(Form, &Reread)) << Form.toStdString();
  EXPECT_EQ(Reread.property(Case.Property).toInt(), Case.Stored);
}

// The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before the
// minus sign is applied. The four enumeration cases each use an ordinal past the last name and
// expect the default.
INSTANTIATE_TEST_SUITE_P(
    All, OrvelPanelMetaObjectWrites,
    ::testing::Values(TMetaWriteCase{"WidthPast16Bits", "HintLabelWidth", 40000, 32767},
                      TMetaWriteCase{"WidthAtTheIntLimit", "HintLabelWidth", -2147483647 - 1, -32768},
                      TMetaWriteCase{"InterSpaceBelow16Bits", "HintInterSpace", -40000, -32768},
                      TMetaWriteCase{"InterSpaceAsText", "HintInterSpace", QStringLiteral("65536"), 32767},
                      TMetaWriteCase{"Font3DPastTheLast", "HintLabelFont3D", 9, int(tfNormal)},
                      TMetaWriteCase{"PositionPastTheLast", "HintLabelPosition", 4, int(tpLeft)},
                      TMetaWriteCase{"VPositionPastTheLast", "HintLabelVPosition", 255, int(tvCenter)},
                      TMetaWriteCase{"HPositionPastTheLast", "HintLabelHPosition", 3, int(thRight)}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// The position of a key in KeysByOrdinal is the ordinal it must have, so the lists may not be
// sorted or regrouped.
struct TEnumCase {
  const char *Name;
  QMetaEnum Enum;
  QStringList KeysByOrdinal;
};
void PrintTo(const TEnumCase &Case, std::ostream *Out) { *Out << Case.Name; }

class OrvelPanelEnumerations : public ::testing::TestWithParam<TEnumCase> {};

// Stored forms name values by these identifiers; the demo passes the ordinals.
TEST_P(OrvelPanelEnumerations, NameEachOrdinal) {
  const TEnumCase &Case = GetParam();
  // Equal counts are needed first: the loop looks only at the expected ordinals and would not
  // notice an extra key.
  ASSERT_EQ(Case.Enum.keyCount(), Case.KeysByOrdinal.size());
  for (int Ordinal = 0; Ordinal < Case.KeysByOrdinal.size(); ++Ordinal)
    EXPECT_EQ(QString::fromLatin1(Case.Enum.valueToKey(Ordinal)), Case.KeysByOrdinal[Ordinal]) << Ordinal;
}

INSTANTIATE_TEST_SUITE_P(
    All, OrvelPanelEnumerations,
    ::testing::Values(
        TEnumCase{"TLabelPos", QMetaEnum::fromType<TLabelPos>(), {"tpLeft", "tpRight", "tpAbove", "tpBelow"}},
        TEnumCase{"TLabelVPos", QMetaEnum::fromType<TLabelVPos>(), {"tvTop", "tvCenter", "tvBottom"}},
        TEnumCase{"TLabelHPos", QMetaEnum::fromType<TLabelHPos>(), {"thLeft", "thCenter", "thRight"}},
        TEnumCase{"TLabelFont3D", QMetaEnum::fromType<TLabelFont3D>(),
                  {"tfNormal", "tfRaisedLight", "tfRaisedHeavy", "tfInsetLight", "tfInsetHeavy", "tfFloat3D"}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(OrvelPanelProperties, StoredFormsCanNameTheClass) {
  const QMetaObject *Meta = FindClass(QStringLiteral("TOrvelPanel"));
  // The same meta-object is required, not just an equal name, and the assertion stops the test
  // before a null pointer could reach CreateComponent.
  ASSERT_EQ(Meta, &TOrvelPanel::staticMetaObject);
  TComponent Owner(nullptr);
  TComponent *Created = CreateComponent(Meta, &Owner);
  ASSERT_NE(qobject_cast<TOrvelPanel *>(Created), nullptr);
  EXPECT_EQ(Created->Owner(), &Owner);
}

// Counts the paint events that reach a widget.
class TPaintCounter : public QObject {
public:
  int Count = 0;

protected:
  // Returning false lets each event go on to the widget, so counting does not suppress the
  // painting.
  bool eventFilter(QObject *, QEvent *Event) override {
    if (Event->type() == QEvent::Paint) ++Count;
    return false;
  }
};

// A shown panel whose paints are counted, settled so that only what a test
// does makes it paint again.
class ShownOrvelPanel : public ::testing::Test {
protected:
  void SetUp() override {
    Panel.SetBounds(0, 0, 120, 40);
    // The filter goes in before show(), or the first paint could be missed and the wait for Count
    // > 0 would run into its timeout.
    Panel.Handle()->installEventFilter(&Paints);
    Panel.Handle()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.Handle()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Paints.Count > 0; }));
    QCoreApplication::processEvents();
    // Cleared only after the first paint and the events left over from showing; otherwise
    // PaintedAfterEvents would report the initial paint as a result of the test.
    Paints.Count = 0;
  }

  // Lets pending events run; true when the panel painted meanwhile.
  bool PaintedAfterEvents() {
    // The second pass picks up events posted during the first. Count is not reset here, so the
    // answer covers everything since SetUp.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return Paints.Count > 0;
  }

  TOrvelPanel Panel{nullptr};
  TPaintCounter Paints;
};

// Name serves both as the property to write and as the test's name, so it must match the published
// property exactly.
struct TWriteCase {
  const char *Name;
  QVariant Other;  // a value that differs from the default
};
void PrintTo(const TWriteCase &Case, std::ostream *Out) { *Out << Case.Name; }

class OrvelPanelWrites : public ShownOrvelPanel, public ::testing::WithParamInterface<TWriteCase> {};

// The writers are the accessors that stored forms call through the meta-object too.
TEST_P(OrvelPanelWrites, RepaintEvenWhenTheValueIsUnchanged) {
  const char *Name = GetParam().Name;
  // Proves that the panel is quiet before the write, so the paint awaited below can only follow
  // from it.
  ASSERT_FALSE(PaintedAfterEvents());
  ASSERT_TRUE(Panel.setProperty(Name, Panel.property(Name)));
  // Waits instead of checking at once, because the paint may arrive only when events are
  // processed.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Paints.Count > 0; }));
}

TEST_P(OrvelPanelWrites, StoreTheValue) {
  const char *Name = GetParam().Name;
  ASSERT_TRUE(Panel.setProperty(Name, GetParam().Other));
  EXPECT_EQ(Panel.property(Name), GetParam().Other);
}

// About is left out because it does not keep a written true and must not repaint; the
// OrvelPanelAbout tests cover it. The two numbers are the 16-bit limits, which must be stored
// unaltered.
INSTANTIATE_TEST_SUITE_P(
    All, OrvelPanelWrites,
    ::testing::Values(TWriteCase{"HintAsLabel", true}, TWriteCase{"HintLabelVPosition", QVariant::fromValue(tvBottom)},
                      TWriteCase{"HintLabelHPosition", QVariant::fromValue(thCenter)},
                      TWriteCase{"HintLabelWidth", QVariant::fromValue<qint16>(-32768)},
                      TWriteCase{"HintLabelPosition", QVariant::fromValue(tpBelow)},
                      TWriteCase{"HintInterSpace", QVariant::fromValue<qint16>(32767)},
                      TWriteCase{"HintLabelFont3D", QVariant::fromValue(tfFloat3D)}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Counts message boxes as they show and closes any beyond the first, so a
// notice shown twice fails the test instead of hanging it.
class TMessageBoxCounter : public QObject {
public:
  // A filter on the application object sees the events of every object in the main thread, so a
  // box is counted whoever creates it.
  TMessageBoxCounter() { qApp->installEventFilter(this); }
  ~TMessageBoxCounter() override { qApp->removeEventFilter(this); }
  int Count = 0;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    auto *Box = qobject_cast<QMessageBox *>(Watched);
    // The order of the conditions matters: Count goes up only for the Show event of a message box.
    // The reject is queued so that it runs after the box has finished showing, from its own event
    // loop.
    if (Box && Event->type() == QEvent::Show && ++Count > 1)
      QMetaObject::invokeMethod(Box, &QDialog::reject, Qt::QueuedConnection);
    return false;
  }
};

using OrvelPanelAbout = ShownOrvelPanel;

TEST_F(OrvelPanelAbout, WritingTrueShowsTheNoticeOnceAndReadsFalse) {
  TMessageBoxCounter Boxes;
  QString Caption, Text;
  QMessageBox::StandardButtons Buttons;
  // Has to be set up before SetAbout, which does not return until the modal box is closed. The
  // box's contents are copied out here because it may be gone by then.
  TestSupport::OnNextModal([&](QWidget *Modal) {
    auto *Box = qobject_cast<QMessageBox *>(Modal);
    ASSERT_NE(Box, nullptr);
    Caption = Box->windowTitle();
    Text = Box->text();
    Buttons = Box->standardButtons();
    Box->button(QMessageBox::Ok)->click();
  });
  Panel.SetAbout(true);
  EXPECT_EQ(Boxes.Count, 1);
  EXPECT_EQ(Caption, QStringLiteral("Orvel Panel"));
  EXPECT_EQ(Text, QStringLiteral("Orvel Panel Version 1.0 \n\nCopyright \u00A9 2026 the Orvel Panel authors"));
  EXPECT_EQ(Buttons, QMessageBox::Ok);
  EXPECT_FALSE(Panel.About());
  EXPECT_FALSE(Panel.property("About").toBool());
  // About is the exception to the repaint on every write: neither the write nor the closing of the
  // notice may paint the panel.
  EXPECT_FALSE(PaintedAfterEvents()) << Paints.Count;
}

TEST_F(OrvelPanelAbout, WritingFalseShowsNothingAndDoesNotRepaint) {
  TMessageBoxCounter Boxes;
  Panel.SetAbout(false);
  // Running the events before the count is checked also catches a box that was only posted for
  // later.
  EXPECT_FALSE(PaintedAfterEvents());
  EXPECT_EQ(Boxes.Count, 0);
  EXPECT_FALSE(Panel.About());
}

}  // namespace
