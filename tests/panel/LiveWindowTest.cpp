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

// What the screen holds for the window, after pending events (and so the
// repaints they asked for) have run.
QImage OnScreen(QWidget *Window) {
  for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
  return Window->screen()->grabWindow(Window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Equal images, or how many pixels differ and the first of them.
::testing::AssertionResult SameImage(const QImage &Actual, const QImage &Expected) {
  if (Actual.size() != Expected.size()) return ::testing::AssertionFailure() << "sizes differ";
  int Differing = 0;
  QPoint First;
  for (int Y = 0; Y < Actual.height(); ++Y)
    for (int X = 0; X < Actual.width(); ++X)
      if (Actual.pixel(X, Y) != Expected.pixel(X, Y) && Differing++ == 0) First = QPoint(X, Y);
  if (Differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Differing << " pixels differ, the first at (" << First.x() << ", "
                                       << First.y() << ")";
}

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

}  // namespace
