// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Shown windows: N labelled fields in a scroll area on the offscreen platform,
// each action followed by the events it posts, so Qt's repaint manager runs
// and paints what it asked for, as a user's window would.

#include "Cases.h"
#include "Layouts.h"

#include "OrvelPanel.h"
#include "OrvelPnl.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

const TFieldPlan &PlanFor(int N) {
  static std::map<int, TFieldPlan> Plans;
  auto Found = Plans.find(N);
  if (Found == Plans.end()) Found = Plans.emplace(N, PlanFields(N)).first;
  return Found->second;
}

// An OrvelPanel whose QLineEdits a layout places: one column (a box) or the
// plan's columns (a grid).
QWidget *BuildLaidOutPanel(const TFieldPlan &Plan, bool Grid) {
  auto *Panel = new OrvelPanel;
  Panel->setFont(Plan.Font);
  Panel->setHintAsLabel(true);
  Panel->setHintLabelWidth(Plan.LabelWidth);
  auto *Box = Grid ? nullptr : new QVBoxLayout(Panel);
  auto *Cells = Grid ? new QGridLayout(Panel) : nullptr;
  for (qsizetype I = 0; I < Plan.Labels.size(); ++I) {
    auto *Edit = new QLineEdit(Panel);
    Edit->setToolTip(Plan.Labels[I]);
    if (Box)
      Box->addWidget(Edit);
    else
      Cells->addWidget(Edit, int(I % Plan.RowsPerColumn), int(I / Plan.RowsPerColumn));
  }
  return Panel;
}

// What a kind builds: the widget, and the control face's panel when it is one.
struct TContent {
  QWidget *Widget;
  TOrvelPanel *Panel = nullptr;
};

struct TKind {
  const char *Name;
  TContent (*Build)(const TFieldPlan &);
  bool Resizable;  // laid out by a layout that follows the window's width
  bool Painted;    // its labels are a panel's (one of the two faces)
};

const TKind Kinds[] = {
    {"panel", [](const TFieldPlan &P) { TOrvelPanel *Panel = BuildPanel(P); return TContent{Panel->Handle(), Panel}; }, false, true},
    {"qtpanel", [](const TFieldPlan &P) { return TContent{BuildOrvelPanel(P)}; }, false, true},
    {"qtbox", [](const TFieldPlan &P) { return TContent{BuildLaidOutPanel(P, false)}; }, true, true},
    {"qtgrid", [](const TFieldPlan &P) { return TContent{BuildLaidOutPanel(P, true)}; }, true, true},
    {"form", [](const TFieldPlan &P) { return TContent{BuildFormLayout(P)}; }, true, false},
    {"bare", [](const TFieldPlan &P) { return TContent{BuildBareEdits(P)}; }, false, false},
};

const TKind *KindNamed(const char *Name) {
  for (const TKind &K : Kinds)
    if (std::strcmp(K.Name, Name) == 0) return &K;
  return nullptr;
}

// Runs what the last action posted: layouts, then the repaint and the flush.
void Settle() {
  for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
}

// A window of 1024 x 768 holding the layout in a scroll area.
class TWindow {
public:
  TWindow(const TKind &Kind, int N) : FPlan(PlanFor(N)), FContent(Kind.Build(FPlan)) {
    FArea.setWidgetResizable(Kind.Resizable);
    FArea.setWidget(FContent.Widget);
    FArea.resize(1024, 768);
  }
  ~TWindow() { Close(); }
  // Shown and painted.
  void Show() {
    FArea.show();
    if (!QTest::qWaitForWindowExposed(&FArea)) qFatal("the window was not exposed");
    Settle();
  }
  // Closed and freed with everything in it.
  void Close() {
    if (!FContent.Widget) return;
    FArea.hide();
    if (FContent.Panel)
      delete FContent.Panel;  // and its widget with it
    else
      delete FArea.takeWidget();
    FContent = {};
    QCoreApplication::sendPostedEvents();
  }

  // Each action alternates between two states, so that it can repeat.
  void Resize(bool Odd) { FArea.resize(1024 + (Odd ? 1 : 0), 768); }
  void Hide(bool Odd) { Edit()->setVisible(!Odd); }
  void Retitle(bool Odd) { SetLabel(Odd ? QStringLiteral("Changed label:") : FPlan.Labels[Acted]); }
  // The acted field's label made Chars long (its own text at the end, after
  // copies of it), the first time; then its band painted again, as when a
  // window uncovers it. Only the faces' labels.
  void PaintLabel1k(bool) { PaintLabel(1000); }
  void PaintLabel1M(bool) { PaintLabel(1 << 20); }
  void Type(bool Odd) {
    QKeyEvent Press(QEvent::KeyPress, Odd ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                    Odd ? QStringLiteral("a") : QString());
    QApplication::sendEvent(Edit(), &Press);
  }
  void Scroll(bool Odd) { FArea.verticalScrollBar()->setValue(Odd ? FArea.verticalScrollBar()->singleStep() : 0); }

private:
  void SetLabel(const QString &Text) {
    if (FContent.Panel)
      FContent.Panel->Controls(Acted)->SetHint(Text);
    else if (QLabel *Label = Labels().value(Acted))
      Label->setText(Text);
    else
      Edit()->setToolTip(Text);
  }
  void PaintLabel(int Chars) {
    QLineEdit *Field = Edit();
    if (FLabelChars != Chars) {
      const QString Own = FPlan.Labels[Acted];
      SetLabel(Own.repeated(Chars / (Own.size() + 1) + 1).right(Chars));
      FLabelChars = Chars;
      Settle();
    }
    Field->parentWidget()->update(QRect(0, Field->y(), Field->x(), Field->height()));
  }

  // One field near the top of the window, where the user acts.
  static constexpr int Acted = 5;
  QLineEdit *Edit() {
    if (!FEdit) FEdit = FContent.Widget->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly).value(Acted);
    return FEdit;
  }
  QList<QLabel *> Labels() const { return FContent.Widget->findChildren<QLabel *>(Qt::FindDirectChildrenOnly); }

  const TFieldPlan &FPlan;
  QScrollArea FArea;
  TContent FContent;
  QLineEdit *FEdit = nullptr;
  int FLabelChars = 0;  // how long PaintLabel made the acted field's label
};

using TAction = void (TWindow::*)(bool);
struct TActionCase {
  const char *Name;
  TAction Action;
  bool PaintedOnly = false;  // for the kinds whose labels a panel paints
};
const TActionCase Actions[] = {{"resize", &TWindow::Resize},
                               {"hide", &TWindow::Hide},
                               {"tooltip", &TWindow::Retitle},
                               {"type", &TWindow::Type},
                               {"scroll", &TWindow::Scroll},
                               {"label1k", &TWindow::PaintLabel1k, true},
                               {"label1m", &TWindow::PaintLabel1M, true}};

// One action on a shown window and the repaint it brings.
void LiveAction(benchmark::State &State, const TKind *Kind, TAction Action) {
  TWindow Window(*Kind, int(State.range(0)));
  Window.Show();
  bool Odd = true;
  for (int I = 0; I < 2; ++I, Odd = !Odd) (Window.*Action)(Odd), Settle();  // warm
  for (auto _ : State) {
    (Window.*Action)(Odd);
    Settle();
    Odd = !Odd;
  }
}

// Creating the window and its first frame; closing and freeing it.
void LiveShow(benchmark::State &State, const TKind *Kind) {
  for (auto _ : State) {
    const TClock::time_point Start = TClock::now();
    TWindow Window(*Kind, int(State.range(0)));
    Window.Show();
    State.SetIterationTime(Seconds(TClock::now() - Start));
  }
}

void LiveClose(benchmark::State &State, const TKind *Kind) {
  for (auto _ : State) {
    TWindow Window(*Kind, int(State.range(0)));
    Window.Show();
    const TClock::time_point Start = TClock::now();
    Window.Close();
    State.SetIterationTime(Seconds(TClock::now() - Start));
  }
}

constexpr int LiveCounts[] = {300, 3000, 10000};

const bool Registered = [] {
  using benchmark::RegisterBenchmark;
  for (int N : LiveCounts)
    for (const TKind &Kind : Kinds) {
      const std::string Name = "/" + std::string(Kind.Name);
      for (const TActionCase &A : Actions) {
        // Resizing moves nothing where no layout follows the window.
        if (A.Action == &TWindow::Resize && !Kind.Resizable) continue;
        if (A.PaintedOnly && !Kind.Painted) continue;
        RegisterBenchmark(("live_" + std::string(A.Name) + Name).c_str(), LiveAction, &Kind, A.Action)
            ->Arg(N)->Repetitions(5)->MinTime(0.05)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
      }
      RegisterBenchmark(("live_show" + Name).c_str(), LiveShow, &Kind)
          ->Arg(N)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
      RegisterBenchmark(("live_close" + Name).c_str(), LiveClose, &Kind)
          ->Arg(N)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  return true;
}();

}  // namespace

// One live action for callgrind: the window is built, shown and the action
// done twice first; only the third is counted (show and close: only that).
int ProfileLive(const char *Action, const char *KindName, int N) {
  const TKind *Kind = KindNamed(KindName);
  if (!Kind) return 2;
  if (std::strcmp(Action, "show") == 0) {
    { TWindow Warm(*Kind, N); Warm.Show(); }
    TWindow *Window = nullptr;
    Measured([&] { (Window = new TWindow(*Kind, N))->Show(); });
    delete Window;
    return 0;
  }
  TWindow Window(*Kind, N);
  Window.Show();
  if (std::strcmp(Action, "close") == 0) {
    Measured([&] { Window.Close(); });
    return 0;
  }
  for (const TActionCase &A : Actions) {
    if (std::strcmp(A.Name, Action) != 0) continue;
    (Window.*A.Action)(true), Settle();
    (Window.*A.Action)(false), Settle();
    Measured([&] { (Window.*A.Action)(true), Settle(); });
    return 0;
  }
  return 2;
}
