// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Shown panels: after each kind of change, what the window shows is what a
// fresh paint of the panel gives, on both faces; and a relayout of many
// children asks Qt for a bounded number of repaints.
#include "HintRepaints.h"
#include "OrvelPanel.h"
#include "OrvelPnl.h"
#include "StdCtrls.h"

#include "TestSupport.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using TestSupport::OnScreen;
using TestSupport::SameImage;

// One face of the panel with three labelled fields, as a window of its own.
class TFace {
public:
  virtual ~TFace() = default;
  virtual QWidget *Window() = 0;
  virtual QWidget *Field(int I) = 0;
  virtual void Delete(int I) = 0;
  virtual void TakeOff(int I) = 0;
  virtual void Hide(int I) = 0;
  virtual void SetGeometry(int I, const QRect &Geometry) = 0;
  virtual void Retitle(int I, const QString &Text) = 0;
  virtual void SetLabelWidth(int Width) = 0;
  virtual void SetFontHeight(int Pixels) = 0;
};

const QString Titles[] = {QStringLiteral("First Name:"), QStringLiteral("Last Name:"), QStringLiteral("Company:")};
QRect FieldGeometry(int I) { return QRect(100, 10 + 35 * I, 150, 22); }

class TQtFace : public TFace {
public:
  TQtFace() {
    FPanel.resize(320, 130);
    FPanel.setHintAsLabel(true);
    FPanel.setHintLabelWidth(95);
    for (int I = 0; I < 3; ++I) {
      auto *Field = new QLineEdit(&FPanel);
      Field->setFocusPolicy(Qt::NoFocus);  // no blinking cursor
      Field->setGeometry(FieldGeometry(I));
      Field->setToolTip(Titles[I]);
      FFields.push_back(Field);
    }
  }
  QWidget *Window() override { return &FPanel; }
  QWidget *Field(int I) override { return FFields[size_t(I)]; }
  void Delete(int I) override { delete FFields[size_t(I)]; }
  void TakeOff(int I) override {
    FLoose.reset(FFields[size_t(I)]);
    FLoose->setParent(nullptr);
  }
  void Hide(int I) override { Field(I)->hide(); }
  void SetGeometry(int I, const QRect &Geometry) override { Field(I)->setGeometry(Geometry); }
  void Retitle(int I, const QString &Text) override { Field(I)->setToolTip(Text); }
  void SetLabelWidth(int Width) override { FPanel.setHintLabelWidth(Width); }
  void SetFontHeight(int Pixels) override {
    QFont Font = FPanel.font();
    Font.setPixelSize(Pixels);
    FPanel.setFont(Font);
  }

private:
  OrvelPanel FPanel;
  std::vector<QLineEdit *> FFields;
  std::unique_ptr<QWidget> FLoose;
};

class TOrvelFace : public TFace {
public:
  TOrvelFace() {
    FPanel.SetBounds(0, 0, 320, 130);
    FPanel.SetHintAsLabel(true);
    FPanel.SetHintLabelWidth(95);
    for (int I = 0; I < 3; ++I) {
      auto *Edit = new TEdit(&FPanel);
      Edit->SetParent(&FPanel);
      Edit->Handle()->setFocusPolicy(Qt::NoFocus);
      const QRect G = FieldGeometry(I);
      Edit->SetBounds(G.x(), G.y(), G.width(), G.height());
      Edit->SetHint(Titles[I]);
      FEdits.push_back(Edit);
    }
  }
  QWidget *Window() override { return FPanel.Handle(); }
  QWidget *Field(int I) override { return FEdits[size_t(I)]->Handle(); }
  void Delete(int I) override { delete FEdits[size_t(I)]; }
  void TakeOff(int I) override { FEdits[size_t(I)]->SetParent(nullptr); }
  void Hide(int I) override { FEdits[size_t(I)]->Hide(); }
  void SetGeometry(int I, const QRect &G) override { FEdits[size_t(I)]->SetBounds(G.x(), G.y(), G.width(), G.height()); }
  void Retitle(int I, const QString &Text) override { FEdits[size_t(I)]->SetHint(Text); }
  void SetLabelWidth(int Width) override { FPanel.SetHintLabelWidth(Width); }
  void SetFontHeight(int Pixels) override { FPanel.Font()->SetHeight(-Pixels); }

private:
  TOrvelPanel FPanel{nullptr};
  std::vector<TEdit *> FEdits;
};

struct TChange {
  const char *Name;
  std::function<void(TFace &)> Apply;
};

struct TLiveCase {
  bool Qt;  // the plain-Qt face, else the control face
  TChange Change;
};
void PrintTo(const TLiveCase &Case, std::ostream *Out) { *Out << (Case.Qt ? "Qt/" : "Orvel/") << Case.Change.Name; }

class LiveWindow : public ::testing::TestWithParam<TLiveCase> {};

TEST_P(LiveWindow, ShowsWhatAFreshPaintWould) {
  std::unique_ptr<TFace> Face = GetParam().Qt ? std::unique_ptr<TFace>(new TQtFace) : std::make_unique<TOrvelFace>();
  QWidget *Window = Face->Window();
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
  ASSERT_TRUE(SameImage(OnScreen(Window), TestSupport::Grab(Window))) << "before the change";
  GetParam().Change.Apply(*Face);
  EXPECT_TRUE(SameImage(OnScreen(Window), TestSupport::Grab(Window)));
}

const TChange Changes[] = {
    {"Deleted", [](TFace &F) { F.Delete(1); }},
    {"Reparented", [](TFace &F) { F.TakeOff(1); }},
    {"Hidden", [](TFace &F) { F.Hide(1); }},
    {"Moved", [](TFace &F) { F.SetGeometry(1, FieldGeometry(1).translated(20, 12)); }},
    {"WidgetMoved", [](TFace &F) { F.Field(1)->move(FieldGeometry(1).topLeft() + QPoint(-30, 8)); }},
    {"Shrunk", [](TFace &F) { F.SetGeometry(1, QRect(FieldGeometry(1).topLeft(), QSize(120, 12))); }},
    {"Grown", [](TFace &F) { F.SetGeometry(1, QRect(FieldGeometry(1).topLeft(), QSize(180, 32))); }},
    {"Retitled", [](TFace &F) { F.Retitle(1, QStringLiteral("Surname:")); }},
    {"LabelWidth", [](TFace &F) { F.SetLabelWidth(60); }},
    {"Font", [](TFace &F) { F.SetFontHeight(16); }},
};

std::vector<TLiveCase> AllCases() {
  std::vector<TLiveCase> Cases;
  for (bool Qt : {true, false})
    for (const TChange &Change : Changes) Cases.push_back({Qt, Change});
  return Cases;
}

INSTANTIATE_TEST_SUITE_P(All, LiveWindow, ::testing::ValuesIn(AllCases()), [](const auto &Info) {
  return std::string(Info.param.Qt ? "Qt_" : "Orvel_") + Info.param.Change.Name;
});

// The most rectangles the paint events of a widget held, once the events
// pending when it is made have run.
class TPaintedRects : public QObject {
public:
  explicit TPaintedRects(QWidget *Widget) : FWidget(Widget) {
    for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
    Widget->installEventFilter(this);
  }
  int Most() {
    for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
    return FMost;
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched == FWidget && Event->type() == QEvent::Paint)
      FMost = std::max(FMost, int(static_cast<QPaintEvent *>(Event)->region().rectCount()));
    return false;
  }

private:
  QWidget *FWidget;
  int FMost = 0;
};

// Qt joins each rectangle asked for to all those waiting: a relayout that
// asked for every child's bands would cost time quadratic in the children.
// However many children move, a paint holds a bounded number of rectangles.
constexpr int ManyChildren = 2000;
constexpr int MostRects = 2 * THintRepaints::Cap;

TEST(LiveRelayout, QtPanelAsksForBoundedRepaints) {
  // In a window that stays the same size, which would repaint it all.
  QWidget Window;
  Window.resize(1500, 1000);
  auto *Panel = new OrvelPanel(&Window);
  Panel->setGeometry(0, 0, 1500, 1000);
  Panel->setHintAsLabel(true);
  Panel->setHintLabelWidth(30);
  auto *Grid = new QGridLayout(Panel);
  for (int I = 0; I < ManyChildren; ++I) {
    auto *Child = new QWidget(Panel);
    Child->setFixedSize(30, 6);
    Child->setToolTip(QString::number(I));
    Grid->addWidget(Child, I / 20, I % 20, Qt::AlignLeft | Qt::AlignTop);
  }
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  TPaintedRects Rects(Panel);
  Grid->setVerticalSpacing(Grid->verticalSpacing() + 1);  // every row moves down
  Grid->setHorizontalSpacing(Grid->horizontalSpacing() + 1);
  Grid->activate();
  EXPECT_LE(Rects.Most(), MostRects);
}

TEST(LiveRelayout, ControlPanelAsksForBoundedRepaints) {
  TOrvelPanel Panel(nullptr);
  Panel.SetBounds(0, 0, 1400, 900);
  Panel.SetHintAsLabel(true);
  Panel.SetHintLabelWidth(30);
  for (int I = 0; I < ManyChildren; ++I) {
    auto *Edit = new TEdit(&Panel);
    Edit->SetParent(&Panel);
    Edit->SetBounds(40 + 70 * (I % 20), 8 * (I / 20), 30, 6);
    Edit->SetHint(QString::number(I));
  }
  Panel.Handle()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.Handle()));
  TPaintedRects Rects(Panel.Handle());
  for (int I = 0; I < Panel.ControlCount(); ++I) {
    TControl *Child = Panel.Controls(I);
    Child->SetBounds(Child->Left() + 1, Child->Top() + 1, Child->Width(), Child->Height());
  }
  EXPECT_LE(Rects.Most(), MostRects);
}

// With auto width the bands are as deep as the widest label shown (the
// tallest above or below), which the panel keeps child by child: after any
// change to any child, the depth is what a panel built afresh with the
// labels that show gets.
struct TDepthCase {
  const char *Name;
  std::function<void(OrvelPanel &, std::vector<QLineEdit *> &)> Change;
};
void PrintTo(const TDepthCase &Case, std::ostream *Out) { *Out << Case.Name; }

class LiveDepth : public ::testing::TestWithParam<TDepthCase> {};

// The depth of Panel's bands, read from the band of a field that always shows.
int DepthOf(const OrvelPanel &Panel, const QWidget *Probe) {
  const QRect Band = Panel.labelRect(Probe);
  return Panel.hintLabelPosition() == OrvelPanel::Left ? Band.width() : Band.height();
}

int FreshDepth(const OrvelPanel &Panel) {
  OrvelPanel Fresh;
  Fresh.setFont(Panel.font());
  Fresh.setHintAsLabel(true);
  Fresh.setHintLabelWidth(Panel.hintLabelWidth());
  Fresh.setHintLabelPosition(Panel.hintLabelPosition());
  for (const QLineEdit *Field : Panel.findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
    if (Panel.isLabelled(Field)) (new QLineEdit(&Fresh))->setToolTip(Panel.labelText(Field));
  auto *Probe = new QLineEdit(&Fresh);
  Probe->setToolTip(QStringLiteral("A:"));
  return DepthOf(Fresh, Probe);
}

TEST_P(LiveDepth, FollowsTheLabelsThatShow) {
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(10);
  auto *Probe = new QLineEdit(&Panel);
  Probe->setToolTip(QStringLiteral("A:"));
  std::vector<QLineEdit *> Fields;
  // Two of the widest, so that one leaving keeps the depth and both shrink it.
  for (const char *Text : {"A much longer label:", "Mid label:", "A much longer label:", "Short:"}) {
    Fields.push_back(new QLineEdit(&Panel));
    Fields.back()->setToolTip(QString::fromLatin1(Text));
  }
  const int Before = DepthOf(Panel, Probe);
  ASSERT_EQ(Before, FreshDepth(Panel));
  GetParam().Change(Panel, Fields);
  EXPECT_EQ(DepthOf(Panel, Probe), FreshDepth(Panel)) << "was " << Before;
  // A second change, after the first has been taken in.
  Fields[1]->setToolTip(QStringLiteral("Now the widest label of all:"));
  EXPECT_EQ(DepthOf(Panel, Probe), FreshDepth(Panel));
}

const TDepthCase DepthCases[] = {
    {"OneWidestHidden", [](OrvelPanel &, std::vector<QLineEdit *> &F) { F[0]->hide(); }},
    {"BothWidestHidden", [](OrvelPanel &, std::vector<QLineEdit *> &F) { F[0]->hide(), F[2]->hide(); }},
    {"HiddenAndShownAgain",
     [](OrvelPanel &, std::vector<QLineEdit *> &F) { F[0]->hide(), F[2]->hide(), F[2]->show(); }},
    {"BothWidestDeleted", [](OrvelPanel &, std::vector<QLineEdit *> &F) { delete F[0], delete F[2]; }},
    {"BothWidestTakenOff",
     [](OrvelPanel &, std::vector<QLineEdit *> &F) { F[0]->setParent(nullptr), F[2]->setParent(nullptr); }},
    {"WidestRetitledShorter",
     [](OrvelPanel &, std::vector<QLineEdit *> &F) { F[0]->setToolTip("B:"), F[2]->setToolTip("C:"); }},
    {"WidestUnlabelled", [](OrvelPanel &, std::vector<QLineEdit *> &F) { F[0]->setToolTip({}), F[2]->setToolTip({}); }},
    {"RetitledWhileHidden",
     [](OrvelPanel &, std::vector<QLineEdit *> &F) {
       F[3]->hide(), F[3]->setToolTip("Longest of all the labels here:"), F[3]->show();
     }},
    {"OwnLabelProperty",
     [](OrvelPanel &, std::vector<QLineEdit *> &F) {
       F[0]->setProperty("hintLabel", "X:"), F[2]->setProperty("hintLabel", "Y:");
     }},
    {"TakenOffAndBack",
     [](OrvelPanel &P, std::vector<QLineEdit *> &F) {
       F[3]->setParent(nullptr), F[3]->setToolTip("Longest of all the labels here:"), F[3]->setParent(&P);
     }},
    {"LabelsOffAndOn", [](OrvelPanel &P, std::vector<QLineEdit *> &) { P.setHintAsLabel(false), P.setHintAsLabel(true); }},
    {"AutoWidthOffRetitledOn",
     [](OrvelPanel &P, std::vector<QLineEdit *> &F) {
       P.setHintLabelAutoWidth(false), F[0]->setToolTip("B:"), P.setHintLabelAutoWidth(true);
     }},
    {"LargerFont",
     [](OrvelPanel &P, std::vector<QLineEdit *> &) {
       QFont Font = P.font();
       Font.setPixelSize(25);
       P.setFont(Font);
     }},
    {"AboveTallest",
     [](OrvelPanel &P, std::vector<QLineEdit *> &F) {
       P.setHintLabelPosition(OrvelPanel::Above), F[3]->setToolTip("Two\nlines:"), F[3]->setToolTip("One:");
     }},
};

INSTANTIATE_TEST_SUITE_P(All, LiveDepth, ::testing::ValuesIn(DepthCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
