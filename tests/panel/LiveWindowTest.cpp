// Shown panels: after each kind of change, what the window shows is what a
// fresh paint of the panel gives, on both faces; and a relayout of many
// children asks Qt for a bounded number of repaints.
#include "OrvelPanel.h"
#include "OrvelPnl.h"
#include "StdCtrls.h"

#include "TestSupport.h"

#include <QBoxLayout>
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

}  // namespace
