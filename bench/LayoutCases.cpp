// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// N labelled edit boxes as an Orvel panel against a QFormLayout (and bare
// QLineEdits): building, painting all or part, the label pass, memory, freeing.

#include "Cases.h"
#include "Layouts.h"
#include "Processes.h"

#include "OrvelPnl.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

const TFieldPlan &PlanFor(int N) {
  static std::map<int, TFieldPlan> Plans;
  auto Found = Plans.find(N);
  if (Found == Plans.end()) Found = Plans.emplace(N, PlanFields(N)).first;
  return Found->second;
}

// A built layout: what to free and what to paint.
struct TBuilt {
  std::unique_ptr<QObject> Owner;
  QWidget *Widget;
};

TBuilt PanelLayout(const TFieldPlan &Plan) {
  TOrvelPanel *Panel = BuildPanel(Plan);
  return {std::unique_ptr<QObject>(Panel), Panel->Handle()};
}

TBuilt FormLayout(const TFieldPlan &Plan) {
  QWidget *Form = BuildFormLayout(Plan);
  return {std::unique_ptr<QObject>(Form), Form};
}

TBuilt QtPanel(const TFieldPlan &Plan) {
  QWidget *Panel = BuildOrvelPanel(Plan);
  return {std::unique_ptr<QObject>(Panel), Panel};
}

TBuilt BareEdits(const TFieldPlan &Plan) {
  QWidget *Widget = BuildBareEdits(Plan);
  return {std::unique_ptr<QObject>(Widget), Widget};
}

using TBuilder = TBuilt (*)(const TFieldPlan &);

// The whole layout, as a window of its size would hold it.
QImage LayoutImage(const TFieldPlan &Plan) { return QImage(Plan.Size, QImage::Format_RGB32); }

void Free(TBuilt &Built) {
  Built.Owner.reset();
  QCoreApplication::sendPostedEvents();
}

// Case 1: everything from nothing to the first paint; freeing is not timed.
void BuildAndFirstPaint(benchmark::State &State, TBuilder Build) {
  const TFieldPlan &Plan = PlanFor(int(State.range(0)));
  QImage Image = LayoutImage(Plan);
  {
    // Warms the caches every later paint finds warm, and checks both layouts agree.
    TBuilt Built = Build(Plan);
    Built.Widget->render(&Image);
    if (Build == &FormLayout && FormFields(Built.Widget) != Plan.Fields)
      State.SkipWithError("the form layout put its fields elsewhere than the plan");
    Free(Built);
  }
  for (auto _ : State) {
    const TClock::time_point Start = TClock::now();
    TBuilt Built = Build(Plan);
    Built.Widget->render(&Image);
    State.SetIterationTime(Seconds(TClock::now() - Start));
    Free(Built);
  }
}

// Case 2: painting again what was painted, with nothing changed.
void Repaint(benchmark::State &State, TBuilder Build) {
  const TFieldPlan &Plan = PlanFor(int(State.range(0)));
  QImage Image = LayoutImage(Plan);
  TBuilt Built = Build(Plan);
  Built.Widget->render(&Image);
  for (auto _ : State) Built.Widget->render(&Image);
  Free(Built);
}

// The panel of the plan with its labels off: what a partial repaint costs without them.
TBuilt PanelWithoutLabels(const TFieldPlan &Plan) {
  TOrvelPanel *Panel = BuildPanel(Plan);
  Panel->SetHintAsLabel(false);
  return {std::unique_ptr<QObject>(Panel), Panel->Handle()};
}

// What a cursor blink or a keystroke asks for: one edit box, in the middle.
QRegion OneEditBox(const TFieldPlan &Plan) { return QRegion(Plan.Fields[Plan.Fields.size() / 2]); }

// A small update that meets a label band and its field: 20 x 20 pixels
// around the start of the middle field.
QRegion SmallRect(const TFieldPlan &Plan) {
  const QRect Field = Plan.Fields[Plan.Fields.size() / 2];
  return QRegion(Field.left() - 10, Field.top(), 20, 20);
}

using TRegionOf = QRegion (*)(const TFieldPlan &);

// Cases 7 and 8: the same region repainted in an unchanged layout, as the
// backing store asks for it: the layout's widget and the children it meets.
void PartialRepaint(benchmark::State &State, TBuilder Build, TRegionOf RegionOf) {
  const TFieldPlan &Plan = PlanFor(int(State.range(0)));
  QImage Image = LayoutImage(Plan);
  TBuilt Built = Build(Plan);
  Built.Widget->render(&Image);
  const QRegion Region = RegionOf(Plan);
  const QPoint At = Region.boundingRect().topLeft();
  for (auto _ : State) Built.Widget->render(&Image, At, Region);
  Free(Built);
}

// Case 9: freeing a built layout, timed alone.
void Freeing(benchmark::State &State, TBuilder Build) {
  const TFieldPlan &Plan = PlanFor(int(State.range(0)));
  QImage Image = LayoutImage(Plan);
  for (auto _ : State) {
    TBuilt Built = Build(Plan);
    Built.Widget->render(&Image);
    QCoreApplication::sendPostedEvents();
    const TClock::time_point Start = TClock::now();
    Free(Built);
    State.SetIterationTime(Seconds(TClock::now() - Start));
  }
}

// Case 3: the panel painted without its children, with and without labels.
// The label pass is the difference; PERFORMANCE.md says why.
void PanelWithoutChildren(benchmark::State &State, bool HintAsLabel) {
  const TFieldPlan &Plan = PlanFor(int(State.range(0)));
  QImage Image = LayoutImage(Plan);
  const std::unique_ptr<TOrvelPanel> Panel(BuildPanel(Plan));
  Panel->SetHintAsLabel(HintAsLabel);
  Panel->Handle()->render(&Image);
  for (auto _ : State) Panel->Handle()->render(&Image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
}

// The panel's own painting with labels, and the same without labels plus the
// floor on top: the two must be the same image, or the floor does other work.
bool FloorDrawsWhatThePanelDraws(const TFieldPlan &Plan, const std::vector<QStaticText> &Texts) {
  QImage Panel = LayoutImage(Plan), Floor = LayoutImage(Plan);
  const std::unique_ptr<TOrvelPanel> Labelled(BuildPanel(Plan));
  Labelled->Handle()->render(&Panel, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  Labelled->SetHintAsLabel(false);
  Labelled->Handle()->render(&Floor, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  QPainter Painter(&Floor);
  PaintLabelFloor(Painter, Plan, Texts);
  Painter.end();
  return Panel == Floor;
}

void LabelFloor(benchmark::State &State) {
  const TFieldPlan &Plan = PlanFor(int(State.range(0)));
  const std::vector<QStaticText> Texts = PrepareLabels(Plan);
  if (!FloorDrawsWhatThePanelDraws(Plan, Texts)) {
    State.SkipWithError("the floor's pixels differ from the panel's labels");
    return;
  }
  QImage Image = LayoutImage(Plan);
  for (auto _ : State) {
    QPainter Painter(&Image);
    PaintLabelFloor(Painter, Plan, Texts);
  }
}

// Case 4: the least of three peaks, each from a fresh process.
long PeakKiB(const char *Kind, int N) {
  long Least = 0;
  for (int Run = 0; Run < 3; ++Run) {
    const auto Child = RunChild(SelfPath(), {"--peak-memory", Kind, std::to_string(N)});
    if (!Child) return 0;
    const long Peak = std::stol(Child->FirstLine);
    Least = Run == 0 ? Peak : std::min(Least, Peak);
  }
  return Least;
}

// Per field: the peak with N fields less the peak of the same layout empty.
void PeakMemory(benchmark::State &State, const char *Kind) {
  static std::map<std::string, long> Empty;
  const int N = int(State.range(0));
  long Base = 0, Peak = 0;
  for (auto _ : State) {
    if (!Empty.count(Kind)) Empty[Kind] = PeakKiB(Kind, 0);
    Base = Empty[Kind];
    Peak = PeakKiB(Kind, N);
  }
  if (Base == 0 || Peak == 0) {
    State.SkipWithError("a memory child failed");
    return;
  }
  State.counters["bytes_per_field"] = double(Peak - Base) * 1024 / N;
  State.counters["peak_KiB"] = double(Peak);
  State.counters["empty_KiB"] = double(Base);
}

// The median of five short runs; each N's competitors run one after another,
// so that a ratio compares runs that saw the machine in the same state.
benchmark::internal::Benchmark *Timed(benchmark::internal::Benchmark *B, int N) {
  return B->Arg(N)->Repetitions(5)->MinTime(0.1)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}

const bool Registered = [] {
  using benchmark::RegisterBenchmark;
  const std::pair<std::string, TBuilder> Layouts[] = {
      {"panel", &PanelLayout}, {"qtpanel", &QtPanel}, {"form", &FormLayout}, {"bare", &BareEdits}};
  const std::pair<std::string, TBuilder> Partial[] = {
      {"panel", &PanelLayout}, {"panel_nolabels", &PanelWithoutLabels}, {"form", &FormLayout}};
  for (int N : FieldCounts) {
    for (const auto &[Name, Build] : Layouts)
      Timed(RegisterBenchmark(("case1_build_paint/" + Name).c_str(), BuildAndFirstPaint, Build), N)->UseManualTime();
    for (const auto &[Name, Build] : Layouts)
      Timed(RegisterBenchmark(("case2_repaint/" + Name).c_str(), Repaint, Build), N);
    Timed(RegisterBenchmark("case3_label_pass/panel_labels", PanelWithoutChildren, true), N);
    Timed(RegisterBenchmark("case3_label_pass/panel_base", PanelWithoutChildren, false), N);
    Timed(RegisterBenchmark("case3_label_pass/floor", LabelFloor), N);
    for (const auto &[Name, Build] : Partial)
      Timed(RegisterBenchmark(("case7_repaint_edit/" + Name).c_str(), PartialRepaint, Build, &OneEditBox), N);
    for (const auto &[Name, Build] : Partial)
      Timed(RegisterBenchmark(("case8_repaint_rect/" + Name).c_str(), PartialRepaint, Build, &SmallRect), N);
    for (const auto &[Name, Build] : Layouts)
      Timed(RegisterBenchmark(("case9_free/" + Name).c_str(), Freeing, Build), N)->UseManualTime();
  }
  for (int N : FieldCounts)
    for (const char *Kind : {"panel", "qtpanel", "form", "bare"})
      RegisterBenchmark((std::string("case4_memory/") + Kind).c_str(), PeakMemory, Kind)
          ->Arg(N)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

// The layout a command-line kind names; the kinds of case 3 are all the panel
// (panel_nolabels too: it is the panel with its labels turned off).
TBuilder BuilderFor(const char *Kind) {
  if (std::strcmp(Kind, "form") == 0) return &FormLayout;
  if (std::strcmp(Kind, "bare") == 0) return &BareEdits;
  if (std::strcmp(Kind, "qtpanel") == 0) return &QtPanel;
  return &PanelLayout;
}

int ProfileRun(const char *Case, const char *Kind, int N) {
  const TFieldPlan &Plan = PlanFor(N);
  QImage Image = LayoutImage(Plan);
  const TBuilder Build = BuilderFor(Kind);
  TBuilt Built = Build(Plan);
  Built.Widget->render(&Image);
  if (std::strcmp(Case, "case1") == 0) {
    Free(Built);
    Measured([&] {
      Built = Build(Plan);
      Built.Widget->render(&Image);
    });
  } else if (std::strcmp(Case, "case2") == 0) {
    Measured([&] { Built.Widget->render(&Image); });
  } else if (std::strcmp(Case, "case7") == 0 || std::strcmp(Case, "case8") == 0) {
    if (std::strcmp(Kind, "panel_nolabels") == 0) static_cast<TOrvelPanel *>(Built.Owner.get())->SetHintAsLabel(false);
    const QRegion Region = Case[4] == '7' ? OneEditBox(Plan) : SmallRect(Plan);
    Built.Widget->render(&Image, Region.boundingRect().topLeft(), Region);
    Measured([&] { Built.Widget->render(&Image, Region.boundingRect().topLeft(), Region); });
  } else if (std::strcmp(Case, "case9") == 0) {
    QCoreApplication::sendPostedEvents();
    Measured([&] { Free(Built); });
  } else if (std::strcmp(Case, "case3") == 0 && std::strcmp(Kind, "floor") == 0) {
    const std::vector<QStaticText> Texts = PrepareLabels(Plan);
    Measured([&] {
      QPainter Painter(&Image);
      PaintLabelFloor(Painter, Plan, Texts);
    });
  } else if (std::strcmp(Case, "case3") == 0 && Build == &PanelLayout) {
    static_cast<TOrvelPanel *>(Built.Owner.get())->SetHintAsLabel(std::strcmp(Kind, "base") != 0);
    Built.Widget->render(&Image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    Measured([&] { Built.Widget->render(&Image, QPoint(), QRegion(), QWidget::DrawWindowBackground); });
  } else {
    std::fprintf(stderr, "--profile: no case %s %s\n", Case, Kind);
    return 1;
  }
  Free(Built);
  return 0;
}

int PeakMemoryChild(const char *Kind, int N) {
  const TFieldPlan Plan = PlanFields(N);
  // Filled first, so every child counts the whole screen as resident.
  QImage Screen(1024, 768, QImage::Format_RGB32);
  Screen.fill(Qt::white);
  const TBuilt Built = BuilderFor(Kind)(Plan);
  Built.Widget->render(&Screen, QPoint(), QRegion(Screen.rect()));
  std::printf("%ld\n", PeakResidentKiB());
  return 0;
}
