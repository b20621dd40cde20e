// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Reading a stored form whose properties refer to its components by name,
// against a form of the same size whose properties are plain numbers: what
// finding a component by name costs the reader, on top of reading the text.
//
//   object Form1: TForm
//     object E1: TEdit
//     end
//     ... 4,095 edit boxes, the limit less one
//     ActiveControl = E4094    (references)  or   HelpContext = 1234567    (plain)
//     ... 100,000 such lines, of the same length
//   end
//
// Only the read is timed; the form is made before it and freed after it. It
// is read before it is shown, as a program reads its forms. For callgrind:
//   valgrind --tool=callgrind --collect-atstart=no orvel_bench --profile case10 references

#include "Cases.h"

#include "FormText.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "StdReg.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>

namespace {

constexpr int Components = 4095;
constexpr int Lines = 100000;

QString FormText(const QString &Line) {
  QString Text = QStringLiteral("object Form1: TForm\n");
  for (int I = 1; I <= Components; ++I) Text += QStringLiteral("  object E%1: TEdit\n  end\n").arg(I);
  Text += Line.repeated(Lines);
  return Text + QStringLiteral("end\n");
}

const QString &References() {
  static const QString Text = FormText(QStringLiteral("  ActiveControl = E%1\n").arg(Components - 1));
  return Text;
}

const QString &Plain() {
  static const QString Text = FormText(QStringLiteral("  HelpContext = 1234567\n"));
  return Text;
}

// What both forms must come out as: every edit box, and the last line's value.
bool ReadAsWritten(const TForm &Form, bool Referring) {
  if (Form.ComponentCount() != Components) return false;
  if (Referring) return Form.ActiveControl() == Form.FindComponent(QStringLiteral("E%1").arg(Components - 1));
  return Form.HelpContext() == 1234567;
}

void ReadForm(benchmark::State &State, bool Referring) {
  RegisterStandardClasses();
  const QString &Text = Referring ? References() : Plain();
  {
    TForm Form(nullptr);
    ReadComponentText(Text, &Form);
    if (!ReadAsWritten(Form, Referring)) {
      State.SkipWithError("the form did not read as written");
      return;
    }
  }
  QCoreApplication::sendPostedEvents();
  for (auto _ : State) {
    auto Form = std::make_unique<TForm>(nullptr);
    const TClock::time_point Start = TClock::now();
    Measured([&] { ReadComponentText(Text, Form.get()); });
    State.SetIterationTime(Seconds(TClock::now() - Start));
    Form.reset();
    QCoreApplication::sendPostedEvents();
  }
  State.counters["bytes"] = double(Text.toUtf8().size());
}

const bool Registered = [] {
  // The median of seven runs of three reads each, the two sides taking turns.
  for (int Run = 0; Run < 7; ++Run)
    for (const auto &[Name, Referring] : {std::pair{"case10_form_read/references", true},
                                          std::pair{"case10_form_read/plain", false}})
      benchmark::RegisterBenchmark(Name, ReadForm, Referring)
          ->UseManualTime()
          ->Iterations(3)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

int ProfileFormRead(const char *Kind) {
  RegisterStandardClasses();
  const bool Referring = std::strcmp(Kind, "plain") != 0;
  const QString &Text = Referring ? References() : Plain();
  {
    TForm Warm(nullptr);  // a first read finds caches and the class registry warm for the measured one
    ReadComponentText(Text, &Warm);
  }
  QCoreApplication::sendPostedEvents();
  TForm Form(nullptr);
  Measured([&] { ReadComponentText(Text, &Form); });
  return ReadAsWritten(Form, Referring) ? 0 : 1;
}
