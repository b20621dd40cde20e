// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The panel in Designer's forms: Fields.ui loaded through QUiLoader with the
// built plugin, the same form compiled by uic, and forms with bad values.
#include <OrvelPanel/OrvelPanel.h>
#include "ui_Fields.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QUiLoader>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using TestSupport::Grab;

std::unique_ptr<QWidget> Load(const QByteArray &Ui) {
  QUiLoader Loader;
  Loader.clearPluginPaths();
  Loader.addPluginPath(QStringLiteral(ORVEL_DESIGNER_PLUGINS));
  QBuffer Buffer;
  Buffer.setData(Ui);
  Buffer.open(QIODevice::ReadOnly);
  return std::unique_ptr<QWidget>(Loader.load(&Buffer));
}

QByteArray ReadFile(const QString &Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QByteArray FieldsUi() { return ReadFile(QStringLiteral(ORVEL_FIELDS_UI)); }

void ShowAt(QWidget *Window, const QSize &Size) {
  Window->resize(Size);
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
  QCoreApplication::processEvents();
}

// Where the panel's painting with labels differs from its painting without.
QRegion LabelPixels(OrvelPanel *Panel) {
  Panel->setHintAsLabel(false);
  const QImage Bare = Grab(Panel);
  Panel->setHintAsLabel(true);
  const QImage Labelled = Grab(Panel);
  return TestSupport::Differing(Bare, Labelled);
}

TEST(DesignerForm, ThePluginOffersThePanel) {
  QUiLoader Loader;
  Loader.clearPluginPaths();
  Loader.addPluginPath(QStringLiteral(ORVEL_DESIGNER_PLUGINS));
  EXPECT_TRUE(Loader.availableWidgets().contains(QStringLiteral("OrvelPanel")));
}

class LoadedFields : public ::testing::Test {
protected:
  void SetUp() override {
    Window = Load(FieldsUi());
    ASSERT_NE(Window, nullptr);
    Panel = Window->findChild<OrvelPanel *>(QStringLiteral("panel"));
    ASSERT_NE(Panel, nullptr);
    ShowAt(Window.get(), QSize(320, 200));
  }

  std::unique_ptr<QWidget> Window;
  OrvelPanel *Panel = nullptr;
};

TEST_F(LoadedFields, HoldsTheStoredProperties) {
  EXPECT_TRUE(Panel->hintAsLabel());
  EXPECT_EQ(Panel->hintLabelPosition(), OrvelPanel::Left);
  EXPECT_EQ(Panel->hintLabelAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(Panel->hintLabelWidth(), 80);
  EXPECT_EQ(Panel->hintLabelEffect(), OrvelPanel::RaisedHeavy);
}

TEST_F(LoadedFields, EachFieldIsLabelledInsideItsBandAndNothingElsewhere) {
  const QRegion Drawn = LabelPixels(Panel);
  QRegion Bands;
  for (const char *Name : {"name", "age", "email", "country"}) {
    auto *Field = Panel->findChild<QWidget *>(QString::fromLatin1(Name));
    ASSERT_NE(Field, nullptr) << Name;
    const QRect Band = Panel->labelRect(Field);
    EXPECT_TRUE(Panel->contentsRect().contains(Band)) << Name;
    EXPECT_FALSE(Band.intersects(Field->geometry())) << Name;
    EXPECT_TRUE(Drawn.intersects(Band)) << Name;
    Bands += Band;
  }
  EXPECT_TRUE((Drawn - Bands).isEmpty());
}

// The example's form, as Designer saves it (the end-to-end run checks that
// Designer writes it back unchanged): every field of its nested rows is
// labelled, the name by its hintLabel, every band clear of the fields and
// inside the panel.
TEST(DesignerForm, TheExamplesFormLabelsEveryField) {
  std::unique_ptr<QWidget> Window = Load(ReadFile(QStringLiteral(ORVEL_EXAMPLE_UI)));
  ASSERT_NE(Window, nullptr);
  auto *Panel = Window->findChild<OrvelPanel *>();
  ASSERT_NE(Panel, nullptr);
  ShowAt(Window.get(), Window->sizeHint());
  const QList<QWidget *> Fields = Panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(Fields.size(), 6);
  auto *Name = Panel->findChild<QWidget *>(QStringLiteral("name"));
  ASSERT_NE(Name, nullptr);
  EXPECT_EQ(Panel->labelText(Name), QStringLiteral("&Name:"));
  EXPECT_FALSE(Name->toolTip().isEmpty());
  for (QWidget *Field : Fields) {
    const QRect Band = Panel->labelRect(Field);
    EXPECT_FALSE(Band.isEmpty()) << Field->objectName().toStdString();
    EXPECT_TRUE(Panel->contentsRect().contains(Band)) << Field->objectName().toStdString();
    for (QWidget *Other : Fields) EXPECT_FALSE(Band.intersects(Other->geometry()));
  }
}

// A field's hintLabel dynamic property (stdset="0" in the form) is its label
// and leaves its tool tip as help; an empty one leaves the field unlabelled.
// The same whether QUiLoader builds the form or uic's code does.
void ExpectHintLabels(OrvelPanel *Panel, const std::string &Where) {
  auto *Email = Panel->findChild<QWidget *>(QStringLiteral("email"));
  auto *Notes = Panel->findChild<QWidget *>(QStringLiteral("notes"));
  ASSERT_TRUE(Email && Notes) << Where;
  EXPECT_EQ(Panel->labelText(Email), QStringLiteral("E&mail:")) << Where;
  EXPECT_EQ(Email->toolTip(), QStringLiteral("Where we write to you")) << Where;
  EXPECT_TRUE(Panel->isLabelled(Email)) << Where;
  EXPECT_FALSE(Panel->labelRect(Email).isEmpty()) << Where;
  EXPECT_FALSE(Panel->isLabelled(Notes)) << Where;
  EXPECT_TRUE(Panel->labelRect(Notes).isEmpty()) << Where;
  EXPECT_TRUE((LabelPixels(Panel) & QRect(0, Notes->y(), Panel->width(), Notes->height())).isEmpty()) << Where;
}

TEST_F(LoadedFields, HintLabelPropertyIsTheLabel) {
  ExpectHintLabels(Panel, "QUiLoader");
  QWidget Compiled;
  Ui::Fields Form;
  Form.setupUi(&Compiled);
  ShowAt(&Compiled, Window->size());
  ExpectHintLabels(Form.panel, "uic");
  // Alt and the label's mnemonic focus the field, in the loaded form too.
  Window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  QTest::keyClick(Window.get(), Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Panel->findChild<QWidget *>(QStringLiteral("email")));
}

// "<b>Age</b>:" is drawn as it stands, so it spans far more than "Age:" would.
TEST_F(LoadedFields, ToolTipMarkupIsDrawnAsPlainText) {
  auto *Age = Panel->findChild<QWidget *>(QStringLiteral("age"));
  const QRect Text = (LabelPixels(Panel) & Panel->labelRect(Age)).boundingRect();
  const QFontMetrics Metrics(Panel->font());
  EXPECT_GT(Text.width(), Metrics.horizontalAdvance(QStringLiteral("Age:")) + Metrics.horizontalAdvance(QStringLiteral("<b></b>")) / 2);
}

TEST_F(LoadedFields, CompiledByUicItPaintsTheSamePixels) {
  QWidget Compiled;
  Ui::Fields Form;
  Form.setupUi(&Compiled);
  ShowAt(&Compiled, Window->size());
  ASSERT_EQ(Form.panel->size(), Panel->size());
  // Neither shows a focus frame or a text cursor, whichever window is active.
  for (QWidget *Field : Compiled.findChildren<QWidget *>() + Window->findChildren<QWidget *>()) Field->setFocusPolicy(Qt::NoFocus);
  Compiled.setFocus();
  Window->setFocus();
  const QImage Loaded = Grab(Panel);
  EXPECT_EQ(Grab(Form.panel), Loaded);
  EXPECT_FALSE(LabelPixels(Form.panel).isEmpty());
}

void AddField(QWidget *Panel) {
  auto *Field = new QLineEdit(Panel);
  Field->setGeometry(100, 10, 80, 22);
  Field->setToolTip(QStringLiteral("Name:"));
}

// A form with one panel property set to Value.
QByteArray PanelUi(const char *Property, const char *Value) {
  return QByteArray(R"(<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<widget class="OrvelPanel" name="panel"><property name=")") + Property + "\">" + Value +
         R"(</property></widget></widget>
<customwidgets><customwidget><class>OrvelPanel</class><extends>QFrame</extends><header>OrvelPanel/OrvelPanel.h</header>
<container>1</container></customwidget></customwidgets></ui>)";
}

struct TBadValue {
  const char *Name;
  const char *Property;
  const char *Value;
  int Stored;
};
void PrintTo(const TBadValue &Case, std::ostream *Out) { *Out << Case.Name; }

class BadDesignerValues : public ::testing::TestWithParam<TBadValue> {};

// An enumeration name the property does not have is refused by Qt's property
// write (QUiLoader says nothing of it), so the default stays; numbers past
// the panel's limits are held at them, ordinals past the last refused.
TEST_P(BadDesignerValues, LeaveTheDefaultOrTheLimit) {
  const TBadValue &Case = GetParam();
  std::unique_ptr<QWidget> Window = Load(PanelUi(Case.Property, Case.Value));
  ASSERT_NE(Window, nullptr);
  auto *Panel = Window->findChild<OrvelPanel *>();
  ASSERT_NE(Panel, nullptr);
  EXPECT_EQ(Panel->property(Case.Property).toInt(), Case.Stored);
  Panel->setHintAsLabel(true);
  Panel->resize(200, 50);
  AddField(Panel);
  EXPECT_FALSE(Grab(Panel).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    All, BadDesignerValues,
    ::testing::Values(TBadValue{"Above", "hintLabelPosition", "<enum>OrvelPanel::Above</enum>", int(OrvelPanel::Above)},
                      TBadValue{"UnknownPosition", "hintLabelPosition", "<enum>OrvelPanel::Nowhere</enum>", int(OrvelPanel::Left)},
                      TBadValue{"OldPositionName", "hintLabelPosition", "<enum>OrvelPnl::tpAbove</enum>", int(OrvelPanel::Left)},
                      TBadValue{"PositionLowByteInRange", "hintLabelPosition", "<number>258</number>", int(OrvelPanel::Left)},
                      TBadValue{"Position256", "hintLabelPosition", "<number>256</number>", int(OrvelPanel::Left)},
                      TBadValue{"PositionNegative", "hintLabelPosition", "<number>-1</number>", int(OrvelPanel::Left)},
                      TBadValue{"PositionIntMax", "hintLabelPosition", "<number>2147483647</number>", int(OrvelPanel::Left)},
                      TBadValue{"Effect258", "hintLabelEffect", "<number>258</number>", int(OrvelPanel::Normal)},
                      TBadValue{"EffectNegative", "hintLabelEffect", "<number>-1</number>", int(OrvelPanel::Normal)},
                      TBadValue{"UnknownEffect", "hintLabelEffect", "<enum>Sparkle</enum>", int(OrvelPanel::Normal)},
                      TBadValue{"EffectByNumberPastTheLast", "hintLabelEffect", "<number>9</number>", int(OrvelPanel::Normal)},
                      TBadValue{"WrapLongRows", "rowWrapPolicy", "<enum>OrvelPanel::WrapLongRows</enum>",
                                int(OrvelPanel::WrapLongRows)},
                      TBadValue{"WrapAllRowsNamedWithItsEnum", "rowWrapPolicy",
                                "<enum>OrvelPanel::RowWrapPolicy::WrapAllRows</enum>", int(OrvelPanel::WrapAllRows)},
                      TBadValue{"UnknownWrap", "rowWrapPolicy", "<enum>OrvelPanel::WrapSomeRows</enum>",
                                int(OrvelPanel::DontWrapRows)},
                      TBadValue{"WrapByNumberPastTheLast", "rowWrapPolicy", "<number>3</number>", int(OrvelPanel::DontWrapRows)},
                      TBadValue{"AlignmentSet", "hintLabelAlignment", "<set>Qt::AlignHCenter|Qt::AlignBottom</set>",
                                int(Qt::AlignHCenter | Qt::AlignBottom)},
                      TBadValue{"AlignmentByNumberUnknown", "hintLabelAlignment", "<number>-1</number>",
                                int(Qt::AlignLeft | Qt::AlignVCenter)},
                      TBadValue{"WidthPast16Bits", "hintLabelWidth", "<number>40000</number>", 32767},
                      TBadValue{"InterSpaceBelow16Bits", "hintInterSpace", "<number>-2147483648</number>", -32768},
                      TBadValue{"WidthNotANumber", "hintLabelWidth", "<number>wide</number>", 0},
                      TBadValue{"WidthAsText", "hintLabelWidth", "<string>70000</string>", 32767}),
    [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
