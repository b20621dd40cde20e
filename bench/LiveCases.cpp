// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Shown windows: N labelled fields in a scroll area on the offscreen platform,
// each action followed by the events it posts, so Qt's repaint manager runs
// and paints what it asked for, as a user's window would.

#include "Cases.h"
#include "Layouts.h"

#include "OrvelPanel.h"
#include "OrvelPnl.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const TFieldPlan &PlanFor(int N) {
  static std::map<int, TFieldPlan> Plans;
  auto Found = Plans.find(N);
  if (Found == Plans.end()) Found = Plans.emplace(N, PlanFields(N)).first;
  return Found->second;
}

// What a kind shows: N fields of the plan, of which a window holds the
// first Count at first; fields are added and taken away one at a time, the
// last first, as a program that builds or trims a long form does.
class TContent {
public:
  virtual ~TContent() = default;
  // The widget the scroll area holds.
  virtual QWidget *Widget() = 0;
  // Field I of the plan, put in its place.
  virtual void Add(int I) = 0;
  // The last field there is, taken away.
  virtual void RemoveLast() = 0;
  // Field I's label made to say Text.
  virtual void Relabel(int I, const QString &Text) = 0;
  // Frees the widget and all in it.
  virtual void Free() { delete Widget(); }
};

// Fields on a plain widget or an OrvelPanel, placed by hand or by a box or
// grid; labelled by their tool tips on a panel, not at all on a plain widget.
class TQtFields : public TContent {
public:
  enum TPlacing { ByHand, InBox, InGrid };
  TQtFields(const TFieldPlan &Plan, QWidget *Holder, TPlacing Placing) : FPlan(Plan), FHolder(Holder), FPlacing(Placing) {
    FHolder->setFont(Plan.Font);
    if (Placing == ByHand) FHolder->resize(Plan.Size);
    if (Placing == InBox) FBox = new QVBoxLayout(FHolder);
    if (Placing == InGrid) FGrid = new QGridLayout(FHolder);
  }
  QWidget *Widget() override { return FHolder; }
  void Add(int I) override {
    auto *Edit = new QLineEdit(FHolder);
    if (qobject_cast<OrvelPanel *>(FHolder)) Edit->setToolTip(FPlan.Labels[I]);
    if (FBox) {
      FBox->addWidget(Edit);
    } else if (FGrid) {
      FGrid->addWidget(Edit, I % FPlan.RowsPerColumn, I / FPlan.RowsPerColumn);
    } else {
      Edit->setGeometry(FPlan.Fields[I]);
      Edit->show();  // a layout shows what it is given; a field placed by hand is shown by its program
    }
    FEdits.push_back(Edit);
  }
  void RemoveLast() override {
    delete FEdits.back();
    FEdits.pop_back();
  }
  void Relabel(int I, const QString &Text) override { FEdits[size_t(I)]->setToolTip(Text); }

protected:
  const TFieldPlan &FPlan;
  QWidget *const FHolder;
  const TPlacing FPlacing;
  QVBoxLayout *FBox = nullptr;
  QGridLayout *FGrid = nullptr;
  std::vector<QLineEdit *> FEdits;
};

OrvelPanel *LabellingPanel(const TFieldPlan &Plan) {
  auto *Panel = new OrvelPanel;
  Panel->setHintAsLabel(true);
  Panel->setHintLabelWidth(Plan.LabelWidth);
  return Panel;
}

// Bare fields placed by hand on a widget that paints their labels as the
// label pass cannot do with less: each text laid out once, as its field
// comes, and a paint draws only the labels whose bands meet what it paints,
// found from the plan's rows without looking at the others.
class TLabelFloor : public QWidget {
public:
  explicit TLabelFloor(const TFieldPlan &Plan)
      : FPlan(Plan), FTexts(size_t(Plan.Labels.size())), FOrigins(Plan.TextOrigins) {}
  // Field I's label is painted from now on, as are those before it.
  void Show(int I) {
    FTexts[size_t(I)] = PrepareLabel(FPlan, I);
    Shown = I + 1;
    update(FPlan.Bands[I]);
  }
  // Field I's label says Text now: laid out again, placed as the panel
  // places it, and its band painted again.
  void Relabel(int I, const QString &Text) {
    FTexts[size_t(I)] = PrepareLabel(FPlan, Text);
    FOrigins[I] = LabelOrigin(FPlan, I, Text);
    update(FPlan.Bands[I]);
  }
  int Shown = 0;  // the labels of fields 0 to Shown - 1 are painted

protected:
  void paintEvent(QPaintEvent *Event) override {
    QPainter Painter(this);
    Painter.setFont(FPlan.Font);
    Painter.setPen(FPlan.TextColor);
    const QRect Area = Event->rect();
    const QRect &First = FPlan.Bands.constFirst();
    const int Pitch = FPlan.Bands.size() > 1 ? FPlan.Bands[1].top() - First.top() : 1;
    const int Columns = int((FPlan.Bands.size() + FPlan.RowsPerColumn - 1) / FPlan.RowsPerColumn);
    const int FromRow = std::max(0, (Area.top() - First.bottom()) / Pitch);
    const int ToRow = std::min(FPlan.RowsPerColumn - 1, (Area.bottom() - First.top()) / Pitch);
    for (int Column = 0; Column < Columns; ++Column)
      for (int Row = FromRow; Row <= ToRow; ++Row) {
        const int I = Column * FPlan.RowsPerColumn + Row;
        if (I >= Shown || !FPlan.Bands[I].intersects(Area)) continue;
        Painter.setClipRect(FPlan.Bands[I]);
        Painter.fillRect(FPlan.Bands[I], FPlan.BandColor);
        Painter.drawStaticText(FOrigins[I], FTexts[size_t(I)]);
      }
  }

private:
  const TFieldPlan &FPlan;
  std::vector<QStaticText> FTexts;
  QList<QPointF> FOrigins;  // the plan's, until a label says something else
};

class TFloorFields : public TQtFields {
public:
  explicit TFloorFields(const TFieldPlan &Plan) : TQtFields(Plan, FFloor = new TLabelFloor(Plan), ByHand) {}
  void Add(int I) override {
    TQtFields::Add(I);
    FFloor->Show(I);
  }
  void RemoveLast() override {
    TQtFields::RemoveLast();
    FFloor->Shown = int(FEdits.size());
    FFloor->update(FPlan.Bands[FFloor->Shown]);
  }
  void Relabel(int I, const QString &Text) override {
    TQtFields::Relabel(I, Text);
    FFloor->Relabel(I, Text);
  }

private:
  TLabelFloor *FFloor;
};

// The toolkit face: TEdits on a TOrvelPanel, which owns them.
class TControlFields : public TContent {
public:
  explicit TControlFields(const TFieldPlan &Plan) : FPlan(Plan), FPanel(new TOrvelPanel(nullptr)) {
    FPanel->SetBounds(0, 0, Plan.Size.width(), Plan.Size.height());
    FPanel->SetHintAsLabel(true);
    FPanel->SetHintLabelWidth(qint16(Plan.LabelWidth));
  }
  QWidget *Widget() override { return FPanel->Handle(); }
  void Add(int I) override {
    // Put in its place before it shows on the panel.
    auto *Edit = new TEdit(FPanel);
    const QRect &Field = FPlan.Fields[I];
    Edit->SetBounds(Field.x(), Field.y(), Field.width(), Field.height());
    Edit->SetHint(FPlan.Labels[I]);
    Edit->SetParent(FPanel);
    FEdits.push_back(Edit);
  }
  void RemoveLast() override {
    delete FEdits.back();
    FEdits.pop_back();
  }
  void Relabel(int I, const QString &Text) override { FEdits[size_t(I)]->SetHint(Text); }
  void Free() override { delete FPanel; }  // and its widget with it

private:
  const TFieldPlan &FPlan;
  TOrvelPanel *const FPanel;
  std::vector<TEdit *> FEdits;
};

// The form layout a Qt programmer writes: one column of QLabel + QLineEdit
// rows whose fields grow with the window.
class TFormFields : public TContent {
public:
  explicit TFormFields(const TFieldPlan &Plan) : FPlan(Plan), FForm(new QWidget), FLayout(new QFormLayout(FForm)) {
    FForm->setFont(Plan.Font);
    FLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  }
  QWidget *Widget() override { return FForm; }
  void Add(int I) override {
    auto *Label = new QLabel(FPlan.Labels[I], FForm);
    Label->setTextFormat(Qt::PlainText);
    auto *Edit = new QLineEdit(FForm);
    Label->setBuddy(Edit);
    FLayout->addRow(Label, Edit);
    FLabels.push_back(Label);
  }
  void RemoveLast() override {
    FLayout->removeRow(FLayout->rowCount() - 1);
    FLabels.pop_back();
  }
  void Relabel(int I, const QString &Text) override { FLabels[size_t(I)]->setText(Text); }

private:
  const TFieldPlan &FPlan;
  QWidget *const FForm;
  QFormLayout *const FLayout;
  std::vector<QLabel *> FLabels;
};

struct TKind {
  const char *Name;
  TContent *(*Make)(const TFieldPlan &);
  bool Resizable;  // laid out by a layout that follows the window's width
  bool Painted;    // its labels are a panel's (one of the two faces)
};

const TKind Kinds[] = {
    {"panel", [](const TFieldPlan &P) -> TContent * { return new TControlFields(P); }, false, true},
    {"qtpanel", [](const TFieldPlan &P) -> TContent * { return new TQtFields(P, LabellingPanel(P), TQtFields::ByHand); }, false, true},
    {"qtbox", [](const TFieldPlan &P) -> TContent * { return new TQtFields(P, LabellingPanel(P), TQtFields::InBox); }, true, true},
    {"qtgrid", [](const TFieldPlan &P) -> TContent * { return new TQtFields(P, LabellingPanel(P), TQtFields::InGrid); }, true, true},
    {"form", [](const TFieldPlan &P) -> TContent * { return new TFormFields(P); }, true, false},
    {"bare", [](const TFieldPlan &P) -> TContent * { return new TQtFields(P, new QWidget, TQtFields::ByHand); }, false, false},
    {"floor", [](const TFieldPlan &P) -> TContent * { return new TFloorFields(P); }, false, false},
    {"barebox", [](const TFieldPlan &P) -> TContent * { return new TQtFields(P, new QWidget, TQtFields::InBox); }, true, false},
    {"baregrid", [](const TFieldPlan &P) -> TContent * { return new TQtFields(P, new QWidget, TQtFields::InGrid); }, true, false},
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

// A window of 1024 x 768 holding the layout in a scroll area, with Count of
// the plan's N fields (all by default).
class TWindow {
public:
  TWindow(const TKind &Kind, int N, int Count = -1) : FPlan(PlanFor(N)), FContent(Kind.Make(FPlan)) {
    for (int I = 0; I < (Count < 0 ? N : Count); ++I) FContent->Add(I);
    FArea.setWidgetResizable(Kind.Resizable);
    FArea.setWidget(FContent->Widget());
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
    if (!FContent) return;
    FArea.hide();
    FArea.takeWidget();
    FContent->Free();
    FContent.reset();
    QCoreApplication::sendPostedEvents();
  }
  // Fields From to To - 1 added, or the last From - To taken away, each in a
  // turn of the event loop of its own.
  void AddFields(int From, int To) {
    for (int I = From; I < To; ++I) FContent->Add(I), Settle();
  }
  void RemoveFields(int Count) {
    for (int I = 0; I < Count; ++I) FContent->RemoveLast(), Settle();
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
  void SetLabel(const QString &Text) { FContent->Relabel(Acted, Text); }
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
    if (!FEdit) FEdit = FContent->Widget()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly).value(Acted);
    return FEdit;
  }

  const TFieldPlan &FPlan;
  QScrollArea FArea;
  std::unique_ptr<TContent> FContent;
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

// Adding the N fields to a shown window one at a time, the event loop
// running between them; taking them away one at a time, the last first.
void LiveAdd(benchmark::State &State, const TKind *Kind) {
  const int N = int(State.range(0));
  for (auto _ : State) {
    TWindow Window(*Kind, N, 0);
    Window.Show();
    const TClock::time_point Start = TClock::now();
    Window.AddFields(0, N);
    State.SetIterationTime(Seconds(TClock::now() - Start));
  }
}

void LiveRemove(benchmark::State &State, const TKind *Kind) {
  const int N = int(State.range(0));
  for (auto _ : State) {
    TWindow Window(*Kind, N);
    Window.Show();
    const TClock::time_point Start = TClock::now();
    Window.RemoveFields(N);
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
      // A layout lays out all its items again after each field that comes or
      // goes, bare fields' as well: N of them in a row cost N^2, which past
      // a few hundred takes minutes.
      if (Kind.Resizable && N > 300) continue;
      RegisterBenchmark(("live_add" + Name).c_str(), LiveAdd, &Kind)
          ->Arg(N)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
      RegisterBenchmark(("live_remove" + Name).c_str(), LiveRemove, &Kind)
          ->Arg(N)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  return true;
}();

}  // namespace

// One live action for callgrind: the window is built, shown and the action
// done twice first; only the third is counted (show and close: only that;
// adding and removing all N, after twenty on a window of their own).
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
  if (std::strcmp(Action, "add") == 0) {
    { TWindow Warm(*Kind, N, 0); Warm.Show(); Warm.AddFields(0, 20); }
    TWindow Window(*Kind, N, 0);
    Window.Show();
    Measured([&] { Window.AddFields(0, N); });
    return 0;
  }
  if (std::strcmp(Action, "remove") == 0) {
    { TWindow Warm(*Kind, N); Warm.Show(); Warm.RemoveFields(20); }
    TWindow Window(*Kind, N);
    Window.Show();
    Measured([&] { Window.RemoveFields(N); });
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
