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
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
  // The test owns a face through std::unique_ptr<TFace>, so without a virtual destructor the panel
  // and fields of the derived class would not be destroyed properly.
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
// Field 1 gets (100, 45, 150, 22). Rows are 35 apart and 22 high, which leaves 13 free pixels
// between fields, and the 100 on the left hold the 95-pixel label width both faces set.
QRect FieldGeometry(int I) { return QRect(100, 10 + 35 * I, 150, 22); }

class TQtFace : public TFace {
public:
  TQtFace() {
    FPanel.resize(320, 130);
    FPanel.setHintAsLabel(true);
    FPanel.setHintLabelWidth(95);
    for (int I = 0; I < 3; ++I) {
      // The panel owns the field as its parent; FFields only borrows it.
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
    // FLoose takes the field before it loses its parent, since a parentless widget has no other
    // owner. There is one slot: a second TakeOff would delete the field taken off first.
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
      // The panel is given twice, to the constructor and as the parent. TakeOff later clears only
      // the parent.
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
  // By the VCL's convention a negative height is the character height in pixels, so 16 goes in as
  // -16 to match setPixelSize(16) on the other face.
  void SetFontHeight(int Pixels) override { FPanel.Font()->SetHeight(-Pixels); }

private:
  TOrvelPanel FPanel{nullptr};
  std::vector<TEdit *> FEdits;
};

// One change, written against TFace so that the same function runs on both faces. Name ends up in
// the test's name, so it must be unique in the table and hold only letters, digits and
// underscores.
struct TChange {
  const char *Name;
  std::function<void(TFace &)> Apply;
};

struct TLiveCase {
  bool Qt;  // the plain-Qt face, else the control face
  TChange Change;
};
// GoogleTest finds this by argument type and prints the case as, say, Qt/Moved; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TLiveCase &Case, std::ostream *Out) { *Out << (Case.Qt ? "Qt/" : "Orvel/") << Case.Change.Name; }

class LiveWindow : public ::testing::TestWithParam<TLiveCase> {};

TEST_P(LiveWindow, ShowsWhatAFreshPaintWould) {
  // Both arms of the conditional need one type, so the first is spelled as a pointer to the base
  // and the second converts to it.
  std::unique_ptr<TFace> Face = GetParam().Qt ? std::unique_ptr<TFace>(new TQtFace) : std::make_unique<TOrvelFace>();
  QWidget *Window = Face->Window();
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
  // Checked before the change too: if the window already differed here, a difference afterwards
  // would say nothing about the change.
  ASSERT_TRUE(SameImage(OnScreen(Window), TestSupport::Grab(Window))) << "before the change";
  // Nothing here asks for a repaint after the change, so a band the panel forgets to update stays
  // on screen and fails the comparison.
  GetParam().Change.Apply(*Face);
  EXPECT_TRUE(SameImage(OnScreen(Window), TestSupport::Grab(Window)));
}

// Each field change hits field 1, which has a neighbour above and below. Moved takes it from (100,
// 45) to (120, 57), so old and new places overlap; Grown ends at y 76, just short of field 2 at
// 80. WidgetMoved moves the QWidget itself, past the control's SetBounds, to x 70, where less than
// the 95-pixel label width is left.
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

// Pairs both faces with each change: 2 x 10 gives 20 cases.
std::vector<TLiveCase> AllCases() {
  std::vector<TLiveCase> Cases;
  for (bool Qt : {true, false})
    for (const TChange &Change : Changes) Cases.push_back({Qt, Change});
  return Cases;
}

INSTANTIATE_TEST_SUITE_P(All, LiveWindow, ::testing::ValuesIn(AllCases()), [](const auto &Info) {
  // Test names may not hold a slash, hence Qt_Moved here where PrintTo writes Qt/Moved.
  return std::string(Info.param.Qt ? "Qt_" : "Orvel_") + Info.param.Change.Name;
});

// A tall panel in a scroll area scrolled to its middle, fields placed by
// hand in a column, added and taken away one at a time with the event loop
// running between, as a program that builds or trims a long form does. The
// panel paints only what shows; bands above and below the view must still
// be right when they are scrolled into it.
class TScrolledFace {
public:
  static constexpr int Rows = 60, Pitch = 30;
  static QRect RowGeometry(int Row) { return QRect(100, 5 + Pitch * Row, 150, 22); }
  virtual ~TScrolledFace() = default;
  virtual QWidget *Panel() = 0;
  // A field at Row; its index among those added.
  virtual int Add(int Row) = 0;
  virtual void Remove(int Field) = 0;
  virtual void Hide(int Field) = 0;
  virtual void Move(int Field, const QRect &Geometry) = 0;
  static QString Title(int Row) { return QStringLiteral("Row %1:").arg(Row); }
};

class TQtScrolled : public TScrolledFace {
public:
  TQtScrolled() {
    FPanel->resize(300, Rows * Pitch);
    FPanel->setHintAsLabel(true);
    FPanel->setHintLabelWidth(90);
  }
  QWidget *Panel() override { return FPanel; }
  int Add(int Row) override {
    QLineEdit *Field = TestSupport::AddField(FPanel, RowGeometry(Row), Title(Row));
    Field->setFocusPolicy(Qt::NoFocus);
    Field->show();
    FFields.push_back(Field);
    return int(FFields.size()) - 1;
  }
  void Remove(int Field) override { delete FFields[size_t(Field)]; }
  void Hide(int Field) override { FFields[size_t(Field)]->hide(); }
  void Move(int Field, const QRect &G) override { FFields[size_t(Field)]->setGeometry(G); }

private:
  OrvelPanel *FPanel = new OrvelPanel;  // the scroll area's
  std::vector<QLineEdit *> FFields;
};

class TOrvelScrolled : public TScrolledFace {
public:
  TOrvelScrolled() {
    FPanel.SetBounds(0, 0, 300, Rows * Pitch);
    FPanel.SetHintAsLabel(true);
    FPanel.SetHintLabelWidth(90);
  }
  QWidget *Panel() override { return FPanel.Handle(); }
  int Add(int Row) override {
    // Put in its place first, as the field would show a moment at the
    // panel's corner otherwise.
    auto *Edit = new TEdit(&FPanel);
    const QRect G = RowGeometry(Row);
    Edit->SetBounds(G.x(), G.y(), G.width(), G.height());
    Edit->SetHint(Title(Row));
    Edit->Handle()->setFocusPolicy(Qt::NoFocus);
    Edit->SetParent(&FPanel);
    FEdits.push_back(Edit);
    return int(FEdits.size()) - 1;
  }
  void Remove(int Field) override { delete FEdits[size_t(Field)]; }
  void Hide(int Field) override { FEdits[size_t(Field)]->Hide(); }
  void Move(int Field, const QRect &G) override { FEdits[size_t(Field)]->SetBounds(G.x(), G.y(), G.width(), G.height()); }

private:
  TOrvelPanel FPanel{nullptr};
  std::vector<TEdit *> FEdits;
};

// The window: a scroll area showing ten rows of the panel. It keeps what
// was done to the fields, so that a window built afresh with the fields as
// they are now, in the same place, shows what this one should: the fresh
// panel finds its children anew, so its picture owes nothing to what the
// changed one kept of them.
class TScrolledWindow {
public:
  explicit TScrolledWindow(bool Qt)
      : Qt(Qt), Face(Qt ? std::unique_ptr<TScrolledFace>(new TQtScrolled) : std::make_unique<TOrvelScrolled>()) {
    Area.setWidget(Face->Panel());
    Area.resize(320, 10 * TScrolledFace::Pitch);
  }
  ~TScrolledWindow() { Area.takeWidget(); }  // the face frees its panel
  void Show() {
    Area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Area));
  }
  void ScrollTo(int Row) { Area.verticalScrollBar()->setValue(Row * TScrolledFace::Pitch); }
  // Each change runs alone in a turn of the event loop.
  static void Turn() {
    for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
  }
  int Add(int Row) {
    Fields.push_back({Row, TScrolledFace::RowGeometry(Row), true, false});
    return Face->Add(Row);
  }
  void Move(int Field, const QRect &Geometry) {
    Fields[size_t(Field)].Geometry = Geometry;
    Face->Move(Field, Geometry);
  }
  void Remove(int Field) {
    Fields[size_t(Field)].Present = false;
    Face->Remove(Field);
  }
  void Hide(int Field) {
    Fields[size_t(Field)].Hidden = true;
    Face->Hide(Field);
  }
  ::testing::AssertionResult ShowsWhatAFreshWindowWould() {
    TScrolledWindow Fresh(Qt);
    for (const TField &F : Fields) {
      if (!F.Present) continue;
      const int Field = Fresh.Add(F.Row);
      if (F.Geometry != TScrolledFace::RowGeometry(F.Row)) Fresh.Move(Field, F.Geometry);
      if (F.Hidden) Fresh.Hide(Field);
    }
    Fresh.Area.move(Area.pos());
    Fresh.Show();
    Fresh.Area.verticalScrollBar()->setValue(Area.verticalScrollBar()->value());
    return SameImage(OnScreen(&Area), OnScreen(&Fresh.Area));
  }

private:
  struct TField {
    int Row;
    QRect Geometry;
    bool Present, Hidden;
  };
  const bool Qt;
  std::vector<TField> Fields;

public:
  std::unique_ptr<TScrolledFace> Face;
  QScrollArea Area;
};

class LiveScrolled : public ::testing::TestWithParam<bool> {};

TEST_P(LiveScrolled, AddedAndRemovedOneByOneShowWhereverScrolled) {
  TScrolledWindow W(GetParam());
  W.Show();
  W.ScrollTo(20);
  // Rows 0 to 59, one per turn: most land above or below the view, and far
  // more than a paint's cap of bands would let through.
  std::vector<int> Fields;
  for (int Row = 0; Row < TScrolledFace::Rows; ++Row) {
    Fields.push_back(W.Add(Row));
    W.Turn();
  }
  ASSERT_TRUE(W.ShowsWhatAFreshWindowWould()) << "after the adds";
  for (int Row : {0, 45}) {
    W.ScrollTo(Row);
    ASSERT_TRUE(W.ShowsWhatAFreshWindowWould()) << "scrolled to row " << Row << " after the adds";
  }
  W.ScrollTo(20);
  W.Turn();
  // One field from below the view moved into it, one from the view out.
  W.Move(Fields[50], TScrolledFace::RowGeometry(24).translated(40, 15));
  W.Turn();
  W.Move(Fields[22], TScrolledFace::RowGeometry(58).translated(20, 0));
  W.Turn();
  ASSERT_TRUE(W.ShowsWhatAFreshWindowWould()) << "after the moves";
  // Every other field taken away, from both ends toward the view, and a
  // field in view hidden.
  for (int Row = 0; Row < 20; Row += 2) {
    W.Remove(Fields[size_t(Row)]);
    W.Turn();
    W.Remove(Fields[size_t(TScrolledFace::Rows - 1 - Row)]);
    W.Turn();
  }
  W.Hide(Fields[23]);
  W.Turn();
  ASSERT_TRUE(W.ShowsWhatAFreshWindowWould()) << "after the removes";
  for (int Row : {0, 45}) {
    W.ScrollTo(Row);
    EXPECT_TRUE(W.ShowsWhatAFreshWindowWould()) << "scrolled to row " << Row << " after the removes";
  }
}

// What changes out of sight asks for no paint at all: not one band, and not
// the whole panel once the bands asked for would have passed the cap.
TEST_P(LiveScrolled, ChangesOutOfSightPaintNothing) {
  TScrolledWindow W(GetParam());
  std::vector<int> Fields;
  for (int Row = 0; Row < TScrolledFace::Rows; ++Row) Fields.push_back(W.Add(Row));
  W.Show();
  W.Turn();
  TestSupport::TPaintedRegion Painted;
  W.Face->Panel()->installEventFilter(&Painted);
  for (int Round = 0; Round < 2; ++Round)
    for (int Row = 20; Row < TScrolledFace::Rows; ++Row) {
      W.Hide(Fields[size_t(Row)]);
      Fields[size_t(Row)] = W.Add(Row);
    }
  W.Turn();
  EXPECT_TRUE(Painted.Painted.isEmpty()) << "painted rows from y = " << Painted.Painted.boundingRect().y();
  EXPECT_TRUE(W.ShowsWhatAFreshWindowWould());
}

INSTANTIATE_TEST_SUITE_P(Faces, LiveScrolled, ::testing::Bool(),
                         [](const auto &Info) { return std::string(Info.param ? "Qt" : "Orvel"); });

// A QLabel that comes into a shown window later, anywhere in it, takes the
// label of its buddy in the panel; freed, it gives the label back. The
// panel hears of QLabels coming and going, not of every widget.
TEST(LiveBuddies, AQLabelLaterInTheWindowTakesItsBuddy) {
  QWidget Window;
  Window.resize(400, 200);
  auto *Panel = new OrvelPanel(&Window);
  Panel->setGeometry(0, 0, 400, 100);
  Panel->setHintAsLabel(true);
  Panel->setHintLabelWidth(90);
  QLineEdit *Field = TestSupport::AddField(Panel, QRect(100, 10, 150, 22), QStringLiteral("Name:"));
  auto *Box = new QWidget(&Window);  // the label sits in another container of the window
  Box->setGeometry(0, 100, 400, 100);
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  ASSERT_TRUE(Panel->isLabelled(Field));
  auto *Label = new QLabel(QStringLiteral("&Name:"), Box);
  Label->setBuddy(Field);
  Label->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Panel->isLabelled(Field); }));
  EXPECT_TRUE(SameImage(OnScreen(&Window), TestSupport::Grab(&Window)));
  delete Label;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Panel->isLabelled(Field); }));
  EXPECT_TRUE(SameImage(OnScreen(&Window), TestSupport::Grab(&Window)));
}

// The most rectangles the paint events of a widget held, once the events
// pending when it is made have run.
class TPaintedRects : public QObject {
public:
  explicit TPaintedRects(QWidget *Widget) : FWidget(Widget) {
    // Several rounds, because handling one event can post another, as a layout request leads to a
    // repaint. The filter goes in only afterwards, so those paints are not counted.
    for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
    Widget->installEventFilter(this);
  }
  // Repaints asked for with update() wait for the event loop, so the paints to be measured happen
  // in here, not while the children are moved.
  int Most() {
    for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
    return FMost;
  }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched == FWidget && Event->type() == QEvent::Paint)
      FMost = std::max(FMost, int(static_cast<QPaintEvent *>(Event)->region().rectCount()));
    // False lets the event go on to the widget: the filter only watches, and the panel still
    // paints.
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
// Tied to the Cap of THintRepaints and not to ManyChildren, so the limit follows a change of Cap
// but not of the child count.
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
    // A fixed size makes the relayout move the children without resizing them.
    Child->setFixedSize(30, 6);
    Child->setToolTip(QString::number(I));
    // 20 to a row, 100 rows: child 45 lands in row 2, column 5.
    Grid->addWidget(Child, I / 20, I % 20, Qt::AlignLeft | Qt::AlignTop);
  }
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  // Made after the window is exposed, so that the first full paint stays out of the count.
  TPaintedRects Rects(Panel);
  Grid->setVerticalSpacing(Grid->verticalSpacing() + 1);  // every row moves down
  Grid->setHorizontalSpacing(Grid->horizontalSpacing() + 1);
  // Lays out at once, with both spacings already changed, instead of waiting for the posted layout
  // request.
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
    // Child 45 sits at (390, 16). The 70-pixel step holds a 30-pixel edit and 40 pixels of room
    // for the 30-pixel label; the last edit, at (1370, 792), ends exactly at the panel's right
    // edge.
    Edit->SetBounds(40 + 70 * (I % 20), 8 * (I / 20), 30, 6);
    Edit->SetHint(QString::number(I));
  }
  Panel.Handle()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Panel.Handle()));
  TPaintedRects Rects(Panel.Handle());
  for (int I = 0; I < Panel.ControlCount(); ++I) {
    TControl *Child = Panel.Controls(I);
    // No layout gathers these moves: each child moves by itself, and as no events run inside the
    // loop, all the requests pile up until Most().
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
  // Depth is measured across for Left and down for Above, the two positions the cases use.
  return Panel.hintLabelPosition() == OrvelPanel::Left ? Band.width() : Band.height();
}

// Builds the expected panel from nothing but Panel's settings and label texts. Auto width is not
// copied: Fresh has it on by default, so a case must leave it on for the depths to be comparable.
int FreshDepth(const OrvelPanel &Panel) {
  OrvelPanel Fresh;
  Fresh.setFont(Panel.font());
  Fresh.setHintAsLabel(true);
  Fresh.setHintLabelWidth(Panel.hintLabelWidth());
  Fresh.setHintLabelPosition(Panel.hintLabelPosition());
  // Direct children only, so a field taken off no longer counts. The text comes from labelText, so
  // whatever label a child has becomes a plain tool tip in Fresh.
  for (const QLineEdit *Field : Panel.findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly))
    if (Panel.isLabelled(Field)) (new QLineEdit(&Fresh))->setToolTip(Panel.labelText(Field));
  // Panel's own "A:" probe is already among the copies, so this second one cannot change the
  // widest label.
  auto *Probe = new QLineEdit(&Fresh);
  Probe->setToolTip(QStringLiteral("A:"));
  return DepthOf(Fresh, Probe);
}

TEST_P(LiveDepth, FollowsTheLabelsThatShow) {
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  // Far less than the texts need, so the labels and not this number set the depth.
  Panel.setHintLabelWidth(10);
  auto *Probe = new QLineEdit(&Panel);
  Probe->setToolTip(QStringLiteral("A:"));
  std::vector<QLineEdit *> Fields;
  // Two of the widest, so that one leaving keeps the depth and both shrink it.
  for (const char *Text : {"A much longer label:", "Mid label:", "A much longer label:", "Short:"}) {
    Fields.push_back(new QLineEdit(&Panel));
    Fields.back()->setToolTip(QString::fromLatin1(Text));
  }
  // Asking now makes the panel work out its depth before the change, so the change must correct a
  // depth already in use.
  const int Before = DepthOf(Panel, Probe);
  ASSERT_EQ(Before, FreshDepth(Panel));
  // A case may hide, delete or take off fields 0, 2 and 3, but must leave field 1 alive on the
  // panel, as it is retitled below.
  GetParam().Change(Panel, Fields);
  EXPECT_EQ(DepthOf(Panel, Probe), FreshDepth(Panel)) << "was " << Before;
  // A second change, after the first has been taken in.
  Fields[1]->setToolTip(QStringLiteral("Now the widest label of all:"));
  EXPECT_EQ(DepthOf(Panel, Probe), FreshDepth(Panel));
}

// The comma operator runs the steps of a case in the order written. With one widest label hidden
// the other still sets the depth; with both gone it falls to "Mid label:".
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
       // The text changes while the label does not show, so the new width may count only from
       // show() on.
       F[3]->hide(), F[3]->setToolTip("Longest of all the labels here:"), F[3]->show();
     }},
    {"OwnLabelProperty",
     [](OrvelPanel &, std::vector<QLineEdit *> &F) {
       // The tool tips keep their long text; only the dynamic property changes.
       F[0]->setProperty("hintLabel", "X:"), F[2]->setProperty("hintLabel", "Y:");
     }},
    {"TakenOffAndBack",
     [](OrvelPanel &P, std::vector<QLineEdit *> &F) {
       // The new text is set while the field has no parent, so the panel can learn of it only when
       // the field comes back.
       F[3]->setParent(nullptr), F[3]->setToolTip("Longest of all the labels here:"), F[3]->setParent(&P);
     }},
    {"LabelsOffAndOn", [](OrvelPanel &P, std::vector<QLineEdit *> &) { P.setHintAsLabel(false), P.setHintAsLabel(true); }},
    {"AutoWidthOffRetitledOn",
     [](OrvelPanel &P, std::vector<QLineEdit *> &F) {
       // The text gets shorter while auto width is off, so a width remembered from before would be
       // too large once it is on again.
       P.setHintLabelAutoWidth(false), F[0]->setToolTip("B:"), P.setHintLabelAutoWidth(true);
     }},
    {"LargerFont",
     [](OrvelPanel &P, std::vector<QLineEdit *> &) {
       QFont Font = P.font();
       // No text changes here, yet every label has to be measured again.
       Font.setPixelSize(25);
       P.setFont(Font);
     }},
    {"AboveTallest",
     [](OrvelPanel &P, std::vector<QLineEdit *> &F) {
       // Two lines make field 3 the tallest, then one line takes that away, so the depth must
       // shrink back as well as grow.
       P.setHintLabelPosition(OrvelPanel::Above), F[3]->setToolTip("Two\nlines:"), F[3]->setToolTip("One:");
     }},
};

INSTANTIATE_TEST_SUITE_P(All, LiveDepth, ::testing::ValuesIn(DepthCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

}  // namespace
