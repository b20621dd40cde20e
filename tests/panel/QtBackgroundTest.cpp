// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// What the plain-Qt panel paints: labels straight on whatever lies behind
// them, the effects' copies on their sides, the text in the foreground
// role's colour, repaints where a change moved a band, and change signals
// carrying the values as held.
#include "OrvelPanel.h"

#include "TestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TestSupport::Grab;

using TestSupport::AddField;

void Show(QWidget *Window) {
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
  QCoreApplication::processEvents();
}

// A short label right-aligned in a 95-pixel band leaves the band's left
// part bare: there it must show exactly what is there without labels, and
// the text must show at the right.
void ExpectNoBox(OrvelPanel *Panel, QWidget *Field, QWidget *Shown) {
  Panel->setHintLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Panel->setHintAsLabel(false);
  const QImage Bare = Grab(Shown);
  Panel->setHintAsLabel(true);
  const QImage Labelled = Grab(Shown);
  const QRect Band = Panel->labelRect(Field).translated(Panel->mapTo(Shown, QPoint()));
  ASSERT_FALSE(Band.isEmpty());
  const QRect Empty(Band.topLeft(), QSize(30, Band.height()));
  EXPECT_EQ(Labelled.copy(Empty), Bare.copy(Empty));
  EXPECT_NE(Labelled.copy(Band), Bare.copy(Band));
}

TEST(QtPanelBackground, NoBoxOnAGradientStyleSheet) {
  OrvelPanel Panel;
  Panel.setStyleSheet(QStringLiteral(
      "OrvelPanel { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #203080, stop:1 #c0d0ff); }"));
  Panel.resize(300, 60);
  Panel.setHintLabelWidth(95);
  Panel.setHintLabelAutoWidth(false);
  QLineEdit *Field = AddField(&Panel, QRect(100, 10, 150, 22), QStringLiteral("Zip:"));
  Show(&Panel);
  ExpectNoBox(&Panel, Field, &Panel);
}

TEST(QtPanelBackground, NoBoxOnATabPageUnderFusion) {
  std::unique_ptr<QStyle> Fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(Fusion, nullptr);
  QTabWidget Tabs;
  Tabs.setStyle(Fusion.get());
  auto *Panel = new OrvelPanel;
  Panel->setStyle(Fusion.get());
  Panel->setHintLabelWidth(95);
  Panel->setHintLabelAutoWidth(false);
  Tabs.addTab(Panel, QStringLiteral("Address"));
  QLineEdit *Field = AddField(Panel, QRect(100, 10, 150, 22), QStringLiteral("Zip:"));
  Tabs.resize(320, 100);
  Show(&Tabs);
  ExpectNoBox(Panel, Field, &Tabs);
}

// One large label on a mid-grey panel with light and dark copies in colours
// of their own.
class EffectPanel : public ::testing::Test {
protected:
  EffectPanel() {
    QPalette Own = Panel.palette();
    Own.setColor(QPalette::Window, QColor(128, 128, 128));
    Own.setColor(QPalette::Button, QColor(128, 128, 128));
    Own.setColor(QPalette::Light, QColor(0, 200, 0));
    Own.setColor(QPalette::Dark, QColor(0, 0, 200));
    Own.setColor(QPalette::WindowText, QColor(200, 0, 0));
    Panel.setPalette(Own);
    Panel.setAutoFillBackground(true);
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(28);
    Font.setBold(true);
    Panel.setFont(Font);
    Panel.resize(320, 60);
    Panel.setHintAsLabel(true);
    Panel.setHintLabelWidth(200);
    Panel.setHintLabelAutoWidth(false);
    AddField(&Panel, QRect(220, 10, 80, 40), QStringLiteral("HMW"));
  }

  // The mean position of the pixels of one colour.
  static QPointF Centre(const QImage &Image, QRgb Colour) {
    double X = 0, Y = 0;
    int Count = 0;
    for (int Y0 = 0; Y0 < Image.height(); ++Y0)
      for (int X0 = 0; X0 < Image.width(); ++X0)
        if (Image.pixel(X0, Y0) == Colour) X += X0, Y += Y0, ++Count;
    return Count ? QPointF(X / Count, Y / Count) : QPointF(-1e9, -1e9);
  }

  OrvelPanel Panel;
};

// Raised text has its light copy up and left and its shade down and right;
// inset text the other way round; floating text its shade down and right.
TEST_F(EffectPanel, CopiesLieOnTheirSides) {
  const QRgb Text = qRgb(200, 0, 0), Light = qRgb(0, 200, 0), Dark = qRgb(0, 0, 200);
  const struct {
    OrvelPanel::TextEffect Effect;
    int LightSide, DarkSide;  // -1 up-left of the text, +1 down-right, 0 none
  } Cases[] = {{OrvelPanel::RaisedLight, -1, 0}, {OrvelPanel::RaisedHeavy, -1, +1}, {OrvelPanel::InsetLight, +1, 0},
               {OrvelPanel::InsetHeavy, +1, -1}, {OrvelPanel::Float3D, 0, +1}};
  for (const auto &Case : Cases) {
    Panel.setHintLabelEffect(Case.Effect);
    const QImage Image = Grab(&Panel);
    const QPointF Centre0 = Centre(Image, Text);
    ASSERT_GT(Centre0.x(), 0) << int(Case.Effect);
    for (const auto &[Colour, Side] : {std::pair{Light, Case.LightSide}, std::pair{Dark, Case.DarkSide}}) {
      const QPointF Copy = Centre(Image, Colour);
      if (Side == 0) {
        EXPECT_LT(Copy.x(), 0) << int(Case.Effect) << " has a copy it should not";
        continue;
      }
      // A copy that shows as a thin rim: its centre lies toward its side,
      // along both axes.
      EXPECT_GT(Side * (Copy.x() - Centre0.x()), 0.2) << int(Case.Effect) << " " << Colour;
      EXPECT_GT(Side * (Copy.y() - Centre0.y()), 0.2) << int(Case.Effect) << " " << Colour;
    }
  }
}

// The text takes the colour of the panel's foreground role, whichever it is.
TEST_F(EffectPanel, TextIsInTheForegroundRolesColour) {
  QPalette Own = Panel.palette();
  Own.setColor(QPalette::ButtonText, QColor(250, 120, 0));
  Panel.setPalette(Own);
  Panel.setForegroundRole(QPalette::ButtonText);
  const QImage Image = Grab(&Panel);
  EXPECT_GT(Centre(Image, qRgb(250, 120, 0)).x(), 0);
  EXPECT_LT(Centre(Image, qRgb(200, 0, 0)).x(), 0);
}

using TestSupport::TPaintedRegion;

struct TRepaintCase {
  const char *Name;
  OrvelPanel::LabelPosition Position;
  std::function<void(OrvelPanel *, QWidget *)> Change;
};
void PrintTo(const TRepaintCase &Case, std::ostream *Out) { *Out << Case.Name; }

class QtPanelRepaints : public ::testing::TestWithParam<TRepaintCase> {};

// The band a label leaves is painted again (a band beside a child that
// shrinks moves with its far edge), and so is every band whose text moves
// within it.
TEST_P(QtPanelRepaints, PaintTheBandsTheChangeTouched) {
  OrvelPanel Panel;
  Panel.resize(400, 200);  // every band inside
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(80);
  Panel.setHintLabelAutoWidth(false);
  Panel.setHintLabelPosition(GetParam().Position);
  QLineEdit *Field = AddField(&Panel, QRect(100, 10, 150, 40), QStringLiteral("Name:"));
  TPaintedRegion Paints;
  Panel.installEventFilter(&Paints);
  Show(&Panel);
  const QRect Before = Panel.labelRect(Field);
  Paints.Painted = QRegion();
  GetParam().Change(&Panel, Field);
  const QRegion Bands = QRegion(Before) + Panel.labelRect(Field);
  EXPECT_TRUE(QTest::qWaitFor([&] { return (Bands - Paints.Painted).isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(
    All, QtPanelRepaints,
    ::testing::Values(
        TRepaintCase{"NarrowerWithTheBandRight", OrvelPanel::Right, [](OrvelPanel *, QWidget *F) { F->resize(60, 40); }},
        TRepaintCase{"LowerWithTheBandBelow", OrvelPanel::Below, [](OrvelPanel *, QWidget *F) { F->resize(150, 20); }},
        TRepaintCase{"VerticalAlignment", OrvelPanel::Left,
                     [](OrvelPanel *P, QWidget *) { P->setHintLabelAlignment(Qt::AlignRight | Qt::AlignBottom); }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// The change signals carry what the property holds, not what was written.
TEST(QtPanelSignals, CarryTheValueAsHeld) {
  OrvelPanel Panel;
  QSignalSpy Width(&Panel, &OrvelPanel::hintLabelWidthChanged), Space(&Panel, &OrvelPanel::hintInterSpaceChanged);
  Panel.setHintLabelWidth(40000);
  Panel.setHintInterSpace(-40000);
  ASSERT_EQ(Width.count(), 1);
  ASSERT_EQ(Space.count(), 1);
  EXPECT_EQ(Width.at(0).at(0).toInt(), 32767);
  EXPECT_EQ(Space.at(0).at(0).toInt(), -32768);
}

}  // namespace
