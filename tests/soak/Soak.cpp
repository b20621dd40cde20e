// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Soak: builds, shows, renders and frees the demo's two forms and a panel of
// 300 labelled fields, cycle after cycle, then repaints the About box many
// times. Resident memory may settle during the first 100 cycles (Qt fills its
// font and glyph caches); after that it must stay within 1 MiB.
//
//   soak [cycles] [repaints]      defaults 1000 and 100000
//
// Prints the resident size at cycle 100, 500, 1000 (as far as it runs) and
// after the repaints, and the growth per cycle; exits 1 past the limit.
#include "DemoResources.h"
#include "Forms.h"
#include "OrvelPnl.h"
#include "Orvelabt.h"
#include "Orvelunt.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStyleFactory>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr qint64 Limit = 1 << 20;
constexpr int SettleCycles = 100;

// Resident bytes, after handing freed heap pages back to the system, so that
// what is counted is memory still in use. A soak that cannot measure ends
// there, rather than pass on nothing.
qint64 Resident() {
  malloc_trim(0);
  QFile Statm(QStringLiteral("/proc/self/statm"));
  const QList<QByteArray> Fields = Statm.open(QIODevice::ReadOnly) ? Statm.readAll().split(' ') : QList<QByteArray>();
  bool Read = false;
  const qint64 Pages = Fields.value(1).toLongLong(&Read);
  if (!Read) {
    std::fprintf(stderr, "soak: cannot read the resident size from /proc/self/statm\n");
    std::exit(2);
  }
  return Pages * sysconf(_SC_PAGESIZE);
}

void Render(QWidget *Widget) {
  QImage Image(Widget->size(), QImage::Format_RGB32);
  Widget->render(&Image);
}

void FieldPanel() {
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetClientWidth(400);
  Form->SetClientHeight(600);
  auto *Panel = new TOrvelPanel(Form.get());
  Panel->SetParent(Form.get());
  Panel->SetBounds(0, 0, 400, 600);
  Panel->SetHintAsLabel(true);
  Panel->SetHintLabelWidth(95);
  for (int I = 0; I < 300; ++I) {
    auto *Edit = new TEdit(Form.get());
    Edit->SetParent(Panel);
    Edit->SetBounds(100 + (I % 3) * 100, 2 + (I / 3) * 6, 84, 19);
    Edit->SetHint(QStringLiteral("Field %1:").arg(I));
  }
  Form->Show();
  Render(Form->Handle());
}

void Cycle() {
  auto Main = std::make_unique<TfrmMain>(nullptr);
  auto About = std::make_unique<TAboutBox>(nullptr);
  Main->Show();
  About->Show();
  QApplication::processEvents();
  Render(Main->Handle());
  Render(About->Handle());
  About->Hide();
  Main->Hide();
  FieldPanel();
  QApplication::processEvents();
}

double KiB(qint64 Bytes) { return double(Bytes) / 1024.0; }

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication App(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  InitDemoResources();
  const int Cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int Repaints = argc > 2 ? std::atoi(argv[2]) : 100000;
  if (Cycles <= SettleCycles) {
    std::fprintf(stderr, "soak: needs more than %d cycles\n", SettleCycles);
    return 2;
  }

  qint64 Settled = 0;
  for (int I = 1; I <= Cycles; ++I) {
    Cycle();
    if (I == SettleCycles) Settled = Resident();
    if (I == SettleCycles || I % 500 == 0 || I == Cycles)
      std::printf("cycle %5d: resident %8.0f KiB\n", I, KiB(I == SettleCycles ? Settled : Resident()));
  }
  const qint64 AfterCycles = Resident();
  std::printf("growth after cycle %d: %.0f KiB, %.3f KiB a cycle\n", SettleCycles, KiB(AfterCycles - Settled),
              KiB(AfterCycles - Settled) / (Cycles - SettleCycles));

  // The About box stays up and is painted again and again.
  auto About = std::make_unique<TAboutBox>(nullptr);
  About->Show();
  QImage Image(About->Handle()->size(), QImage::Format_RGB32);
  About->Handle()->render(&Image);
  const qint64 BeforeRepaints = Resident();
  for (int I = 0; I < Repaints; ++I) About->Handle()->render(&Image);
  const qint64 AfterRepaints = Resident();
  std::printf("%d repaints of the About box: resident %.0f KiB, growth %.0f KiB, %.4f KiB a repaint\n", Repaints,
              KiB(AfterRepaints), KiB(AfterRepaints - BeforeRepaints),
              Repaints ? KiB(AfterRepaints - BeforeRepaints) / Repaints : 0.0);

  // What the cycles kept and what the repaints kept; the box made for the
  // repaints is no growth of either.
  const qint64 Growth = (AfterCycles - Settled) + (AfterRepaints - BeforeRepaints);
  std::printf("%s: %.0f KiB growth after cycle %d (limit %.0f KiB)\n", Growth > Limit ? "FAILED" : "passed",
              KiB(Growth), SettleCycles, KiB(Limit));
  return Growth > Limit ? 1 : 0;
}
