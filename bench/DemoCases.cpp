// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Cases 5 and 6: the demo's main form from its stored definition against the
// same controls created in code, and the demo's start-up to its first frame
// against the smallest Qt program with a window.

#include "Cases.h"
#include "Processes.h"

#include "Buttons.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormText.h"
#include "Forms.h"
#include "OrvelPnl.h"
#include "Orvelunt.h"
#include "StdCtrls.h"
#include "TabNotBk.h"
#include "PlainMainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <string>

#include <memory>
#include <set>

namespace {

// Sets all four attributes on each call, so a font never keeps a leftover default. Color, height
// and style come from the caller; only the name has a fallback.
void SetFont(TFont *Font, TColor Color, int Height, TFontStyles Style, const char *Name = "MS Sans Serif") {
  Font->SetColor(Color);
  Font->SetHeight(Height);
  Font->SetName(QString::fromLatin1(Name));
  Font->SetStyle(Style);
}

// Lets callers write a position as a braced list. The last two numbers are a size, not the right
// and bottom edges: {7, 10, 104, 92} ends at x = 111 and y = 102.
struct TBounds {
  int Left, Top, Width, Height;
};

void Place(TControl *Control, TBounds B) { Control->SetBounds(B.Left, B.Top, B.Width, B.Height); }

// The form goes to the constructor whatever the parent is, so a control on a notebook page still
// counts the form, not the page, as its constructor's argument. Parent only says where the control
// sits.
template <class T>
T *Create(TForm *Form, TWinControl *Parent, const char *Name) {
  auto *Control = new T(Form);
  Control->SetName(QString::fromLatin1(Name));
  Control->SetParent(Parent);
  return Control;
}

// TabOrder counts within Page, so it starts again from 0 on each notebook page. ItemIndex counts
// from 0 into Items.
TRadioGroup *RadioGroup(TForm *Form, TWinControl *Page, const char *Name, TBounds Bounds, const char *Caption,
                        int ItemIndex, const QStringList &Items, int TabOrder, const TNotifyEvent &OnClick) {
  auto *Group = Create<TRadioGroup>(Form, Page, Name);
  Place(Group, Bounds);
  Group->SetCaption(QString::fromLatin1(Caption));
  Group->Items()->SetStrings(Items);  // before the index, which must name an item
  Group->SetItemIndex(ItemIndex);
  Group->SetTabOrder(TabOrder);
  Group->OnClick = OnClick;
  return Group;
}

// Buttons sit directly on the form, whose font is bold; each gets a plain font of its own and
// ParentFont switched off.
TButton *Button(TForm *Form, const char *Name, TBounds Bounds, const char *Caption, int TabOrder,
                const TNotifyEvent &OnClick) {
  auto *B = Create<TButton>(Form, Form, Name);
  Place(B, Bounds);
  B->SetCaption(QString::fromLatin1(Caption));
  SetFont(B->Font(), clWindowText, -11, {});
  B->SetParentFont(false);
  B->SetTabOrder(TabOrder);
  B->OnClick = OnClick;
  return B;
}

// What a programmer writes instead of the stored form: every control and
// property of demo/Orvelunt.form, in its order but where code must set one
// before another (a stored form defers that work until it is read). Handlers are bound as code binds them, to callables.
TForm *MainFormInCode() {
  // Built without an owner, so the caller must free it, as MainForm and ProfileMainForm do.
  auto *Form = new TForm(nullptr);
  Form->SetName(QStringLiteral("frmMain"));
  Form->SetBorderStyle(bsDialog);
  Form->SetCaption(QStringLiteral("Orvel Panel Demo Control"));
  Form->SetClientHeight(323);
  Form->SetClientWidth(487);
  // Bold for the form as a whole; the controls below that should look otherwise set their own font
  // and then turn ParentFont off.
  SetFont(Form->Font(), clWindowText, -11, fsBold);
  Form->SetPosition(poScreenCenter);

  auto *OKBtn = Create<TBitBtn>(Form, Form, "OKBtn");
  OKBtn->SetBounds(405, 8, 77, 27);
  SetFont(OKBtn->Font(), clWindowText, -11, {});
  OKBtn->SetParentFont(false);
  OKBtn->SetTabOrder(0);
  OKBtn->SetKind(bkClose);
  OKBtn->SetMargin(2);
  OKBtn->SetSpacing(-1);

  auto *Panel = Create<TOrvelPanel>(Form, Form, "OrvelPanel1");
  Panel->SetBounds(3, 4, 395, 172);
  Panel->SetBevelOuter(bvNone);
  SetFont(Panel->Font(), clWindowText, -11, {});
  Panel->SetParentFont(false);
  Panel->SetTabOrder(1);
  Panel->SetAbout(false);
  Panel->SetHintAsLabel(true);
  Panel->SetHintLabelWidth(95);
  // Only what differs between the three edit boxes is listed; they share the size 84 x 19. The
  // hints serve as their labels, since HintAsLabel is on, so no TLabel is created for them.
  const struct {
    const char *Name;
    int Left, Top;
    const char *Hint;
  } Edits[] = {{"Edit1", 100, 17, "First Name:"}, {"Edit2", 101, 70, "Last Name:"}, {"Edit3", 101, 125, "Age:"}};
  for (int I = 0; I < 3; ++I) {
    auto *Edit = Create<TEdit>(Form, Panel, Edits[I].Name);
    Edit->SetBounds(Edits[I].Left, Edits[I].Top, 84, 19);
    Edit->SetHint(QString::fromLatin1(Edits[I].Hint));
    Edit->SetTabOrder(I);
  }

  auto *Notebook = Create<TTabbedNotebook>(Form, Form, "TabbedNotebook1");
  Notebook->SetBounds(1, 178, 400, 139);
  Notebook->SetTabsPerRow(4);
  SetFont(Notebook->TabFont(), clBtnText, -11, {});
  Notebook->SetTabOrder(2);
  // Creates a page with the form as constructor argument and the notebook as parent. It captures
  // by reference, which holds because it is only called inside this function.
  const auto Page = [&](const char *Name, const char *Caption) {
    auto *P = Create<TTabPage>(Form, Notebook, Name);
    P->SetCaption(QString::fromLatin1(Caption));
    return P;
  };

  auto *Page1 = Page("TabPage1", "What is it?");
  auto *Memo = Create<TMemo>(Form, Page1, "Memo1");
  Memo->SetBounds(4, 7, 382, 96);
  SetFont(Memo->Font(), clWindowText, -11, fsBold);
  const QString Dot = QStringLiteral("\u00B7");
  // Kept exactly as in the stored form, with its trailing blanks, tabs and empty lines, because
  // MainForm compares the two forms' texts line by line.
  Memo->Lines()->SetStrings({
      QStringLiteral("Orvel Panel (TOrvelPanel): a panel that labels its child controls"),
      QStringLiteral("with their hints, built for C++ and Qt by the Orvel Panel authors."),
      QString(),
      QStringLiteral("Orvel Panel will:"),
      Dot + QStringLiteral(" Automatically resize to the left, right, top, bottom, or fill the "),
      QStringLiteral("  client container"),
      Dot + QStringLiteral(" 3D dropped and raised border effects are supported"),
      Dot + QStringLiteral(" Label child controls based on their Hint property, instead of "),
      QStringLiteral("  using several Label controls"),
      Dot + QStringLiteral(" Place fake labels above, below, left or right of the child control, "),
      QStringLiteral("  and create 5 different 3D font effects"),
      Dot + QStringLiteral(" Use different fonts for the child control and the label"),
      Dot + QStringLiteral(" Give plain controls a 3-D look."),
      QString(),
      QStringLiteral("Orvel Panel Contains the following properties in addition to all"),
      QStringLiteral("the standard TPanel Controls properties:"),
      QString(),
      QStringLiteral("HintAsLabel\t- Turn on Label functionality"),
      QStringLiteral("HintLabelWidth\t- The max width of a label.  Use for clipping."),
      QStringLiteral("HintLabelPosition\t- Position Label Above, Below, Left or Right"),
      QStringLiteral("HintLabelVPosition\t- Position Label on a vertical Axis"),
      QStringLiteral("HintLabelHPosition\t- Position Label on a Horizontal Axis"),
      QStringLiteral("HintLabeFont3D\t- Turn font into 1 of 5 different 3D effects"),
      QStringLiteral("HintInterSpace\t- Additional space between control and label"),
      QString(),
      QString(),
  });
  Memo->SetParentFont(false);
  Memo->SetReadOnly(true);
  Memo->SetScrollBars(ssBoth);
  Memo->SetTabOrder(0);
  Memo->SetWordWrap(false);

  // One handler shared by the six radio groups and two buttons. It ignores the sender and changes
  // no property; it only asks the panel to repaint. Panel is captured by value because the local
  // variable is gone by the time a click arrives.
  const TNotifyEvent Repaint([Panel](TObject *) { Panel->Invalidate(); });
  // Shared by both bevel groups, where index 1 selects "None"; for the outer bevel that matches
  // the bvNone set on the panel above.
  const QStringList Cuts{QStringLiteral("Lowered"), QStringLiteral("None"), QStringLiteral("Raised")};
  auto *Page2 = Page("TabPage2", "Orvel Panel");
  auto *Label = Create<TLabel>(Form, Page2, "Label1");
  Label->SetWordWrap(true);  // first, so the caption wraps in the label's width
  Label->SetBounds(223, 16, 137, 26);
  Label->SetCaption(QStringLiteral("Change the Border style of a Orvel Panel."));
  SetFont(Label->Font(), clWindowText, -11, {});
  Label->SetParentFont(false);
  RadioGroup(Form, Page2, "RadioGroup1", {7, 10, 104, 92}, "Bevel Outer", 1, Cuts, 0, Repaint);
  RadioGroup(Form, Page2, "RadioGroup2", {115, 10, 104, 92}, "Bevel Inner", 1, Cuts, 1, Repaint);

  auto *Page3 = Page("TabPage3", "Label Position");
  // Index 2 is "Left" here; in the next two groups index 1 is "Center" and index 2 is "Right".
  RadioGroup(Form, Page3, "RadioGroup3", {7, 4, 116, 99}, "Label Position", 2,
             {QStringLiteral("Above"), QStringLiteral("Below"), QStringLiteral("Left"), QStringLiteral("Right")}, 0,
             Repaint);
  RadioGroup(Form, Page3, "RadioGroup4", {125, 4, 119, 99}, "Vertical Position", 1,
             {QStringLiteral("Bottom"), QStringLiteral("Center"), QStringLiteral("Top")}, 1, Repaint);
  RadioGroup(Form, Page3, "RadioGroup5", {246, 4, 127, 99}, "Horizontal Position", 2,
             {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, 2, Repaint);

  auto *Page4 = Page("TabPage4", "Font 3D");
  RadioGroup(Form, Page4, "RadioGroup6", {5, 5, 145, 101}, "Font 3D Style", 0,
             {QStringLiteral("Normal"), QStringLiteral("Inset Light"), QStringLiteral("Inset Heavy"),
              QStringLiteral("Raised Light"), QStringLiteral("Raised Heavy"), QStringLiteral("Float 3D")},
             0, Repaint);

  // Tab orders 3 and 4 carry on from the form's other children: OKBtn has 0, the panel 1 and the
  // notebook 2.
  Button(Form, "Button1", {404, 39, 77, 26}, "&Font...", 3, Repaint);
  Button(Form, "Button2", {404, 69, 77, 25}, "Information", 4, Repaint);

  // Made without Create, which would also call SetParent: the dialog belongs to the form but has
  // no place on it.
  auto *FontDialog = new TFontDialog(Form);
  FontDialog->SetName(QStringLiteral("FontDialog1"));
  SetFont(FontDialog->Font(), clWindowText, -13, {}, "System");
  FontDialog->SetOptions(fdEffects | fdNoSizeSel | fdNoStyleSel);

  Form->SetActiveControl(OKBtn);
  return Form;
}

// The stored text of a form, less what only a stored form can say: its own
// class and handlers bound by name.
QString Comparable(const TForm *Form) {
  // Each match takes the line break before the handler with it, so "\n  OnClick = Button1Click"
  // vanishes without leaving a blank line and the lines after it move up. Static, so the pattern
  // is built once.
  static const QRegularExpression Handlers(QStringLiteral("\\n *On[A-Za-z]+ = [A-Za-z0-9_]+"));
  QString Text = WriteComponentText(Form).remove(Handlers);
  // Changes only text that came from TfrmMain; a form built in code is a plain TForm, and its text
  // passes through as it is.
  return Text.replace(QStringLiteral("object frmMain: TfrmMain"), QStringLiteral("object frmMain: TForm"));
}

// The timed loop runs no event loop, so events still posted after the delete are delivered here,
// outside the timing, rather than piling up from one build to the next.
void Free(TForm *Form) {
  delete Form;
  QCoreApplication::sendPostedEvents();
}

// Case 5; freeing is not timed.
void MainForm(benchmark::State &State, TForm *(*Build)()) {
  {
    // Before timing, both forms are built once and compared, whichever of them Build makes. The
    // block frees them before the first timed build.
    const std::unique_ptr<TForm> Stored(new TfrmMain(nullptr)), Coded(MainFormInCode());
    const QStringList A = Comparable(Stored.get()).split(u'\n'), B = Comparable(Coded.get()).split(u'\n');
    for (qsizetype Line = 0; Line < std::max(A.size(), B.size()); ++Line)
      if (A.value(Line) != B.value(Line)) {
        // The line number counts from 1 in the text after Comparable has removed the handlers, so
        // it can be lower than in the stored form. Both sides are trimmed: if they read the same,
        // the difference is in the indentation.
        const std::string Message = "the form built in code differs from demo/Orvelunt.form at line " +
                                    std::to_string(Line + 1) + ": '" + A.value(Line).trimmed().toStdString() +
                                    "' against '" + B.value(Line).trimmed().toStdString() + "'";
        // With an error set before the timed loop, that loop runs no iteration; the break only
        // ends the search at the first difference.
        State.SkipWithError(Message.c_str());
        break;
      }
  }
  for (auto _ : State) {
    // The clock stops before Free, and as the case is registered with UseManualTime, only this
    // interval counts.
    const TClock::time_point Start = TClock::now();
    TForm *Form = Build();
    State.SetIterationTime(Seconds(TClock::now() - Start));
    Free(Form);
  }
}

// A constructor has no address to pass, so this gives the stored form the same signature as
// MainFormInCode.
TForm *MainFormFromDefinition() { return new TfrmMain(nullptr); }

// Case 6: each run a fresh process, timed from the spawn to its first frame.
void FirstFrame(benchmark::State &State, const char *Program, std::vector<std::string> Args) {
  // The adjacent literals join at compile time, so the macro must expand to a string literal. The
  // preloaded library prints the line checked below and ends the process.
  const std::vector<std::string> Env{"LD_PRELOAD=" ORVEL_BENCH_FIRSTFRAME, "QT_QPA_PLATFORM=offscreen"};
  static std::set<std::string> Warm;  // a first run brings the program's files into the page cache
  // The key includes the first argument, so minimal with and without "text" are warmed separately.
  // insert() reports true only for a new key, so the later registrations of the same program skip
  // the extra run.
  if (Warm.insert(Program + std::string(Args.empty() ? "" : Args[0])).second && !RunChild(Program, Args, Env)) {
    State.SkipWithError("the program showed no frame");
    return;
  }
  for (auto _ : State) {
    const auto Run = RunChild(Program, Args, Env);
    // A child that ran but printed something else is not timed. The return is needed because
    // SkipWithError does not leave the loop by itself.
    if (!Run || Run->FirstLine != "first-frame") {
      State.SkipWithError("the program showed no frame");
      return;
    }
    State.SetIterationTime(Run->Seconds);
  }
}

// The initialiser runs during static initialisation and registers the cases as a side effect. Runs
// are the outer loop and competitors the inner one; swapped, all runs of one competitor would come
// together, and a drift in the machine's speed would fall on one side.
const bool Registered = [] {
  using benchmark::RegisterBenchmark;
  // The median of five short runs, the two alternating.
  for (int Run = 0; Run < 5; ++Run)
    for (auto [Name, Build] : {std::pair{"case5_main_form/definition", &MainFormFromDefinition},
                               std::pair{"case5_main_form/code", &MainFormInCode}})
      RegisterBenchmark(Name, MainForm, Build)->UseManualTime()->MinTime(0.1)->Unit(benchmark::kMicrosecond);
  // A null Argument becomes an empty argument list; it must not reach std::string, which cannot be
  // built from a null pointer.
  const struct {
    const char *Name, *Program, *Argument;
  } Programs[] = {{"case6_first_frame/orvel", ORVEL_BENCH_PROGRAM, nullptr},
                  {"case6_first_frame/plain", ORVEL_BENCH_PLAIN, nullptr},
                  {"case6_first_frame/minimal", ORVEL_BENCH_MINIMAL, nullptr},
                  {"case6_first_frame/minimal_text", ORVEL_BENCH_MINIMAL, "text"}};
  // The median of fifteen starts, the programs taking turns.
  for (int Run = 0; Run < 15; ++Run)
    for (const auto &P : Programs)
      RegisterBenchmark(P.Name, FirstFrame, P.Program,
                        P.Argument ? std::vector<std::string>{P.Argument} : std::vector<std::string>{})
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

int ProfileMainForm(const char *Kind) {
  // Any kind other than "code" selects the stored form.
  const bool Stored = std::strcmp(Kind, "code") != 0;
  const auto Build = Stored ? &MainFormFromDefinition : &MainFormInCode;
  // An unmeasured build first, so that one-time set-up is not counted in the measured one.
  Free(Build());
  TForm *Form = nullptr;
  // Form is declared outside so that it can be freed after collection has been switched off.
  Measured([&] { Form = Build(); });
  Free(Form);
  return 0;
}

int CompareMainWindows(const char *Directory) {
  // Set on the application before either window exists, so both start from the same default icon.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/demo/orvel.png")));
  const std::unique_ptr<TForm> Orvel(new TfrmMain(nullptr));
  const std::unique_ptr<QWidget> Plain(BuildPlainMainWindow());
  Orvel->Handle()->show();
  Plain->show();
  // Handles the events that showing the windows has posted before their pictures are taken.
  QCoreApplication::processEvents();
  // One common format without transparency, so that comparing pixels below compares colours alone.
  const QImage A = Orvel->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage B = Plain->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The loop reads both images at the same coordinates, so sizes must match. This returns before
  // any picture is saved.
  if (A.size() != B.size()) {
    std::fprintf(stderr, "the windows differ in size: %dx%d against %dx%d\n", A.width(), A.height(), B.width(),
                 B.height());
    return 1;
  }
  // The difference: unchanged pixels faded, changed ones in red.
  QImage Difference(A.size(), QImage::Format_RGB32);
  long Changed = 0;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X) {
      const QRgb P = A.pixel(X, Y), Q = B.pixel(X, Y);
      // Squeezes the grey into the light range 192 to 255: black gives 192, white gives 192 + 63 =
      // 255. Red then stands out even where the window is dark.
      const int Grey = 192 + qGray(P) / 4;
      Difference.setPixel(X, Y, P == Q ? qRgb(Grey, Grey, Grey) : qRgb(255, 0, 0));
      // Adds 1 for a pixel that differs at all; there is no tolerance, so one step in one channel
      // counts.
      Changed += P != Q;
    }
  const QDir Out(QString::fromLocal8Bit(Directory));
  A.save(Out.filePath(QStringLiteral("startup-orvel.png")));
  B.save(Out.filePath(QStringLiteral("startup-plain.png")));
  Difference.save(Out.filePath(QStringLiteral("startup-difference.png")));
  // Width is widened before the multiplication. For example, 487 x 323 makes 157301 pixels, of
  // which 1573 changed print as 1.00 %.
  std::printf("%ld of %lld pixels differ (%.2f %%)\n", Changed, qint64(A.width()) * A.height(),
              100.0 * double(Changed) / (double(A.width()) * A.height()));
  // Differing pixels are reported but do not make the run fail; only a difference in size does.
  return 0;
}
