// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Heap bytes per labelled field, from the allocator's own count (mallinfo2),
// which repeats exactly from run to run where resident sizes move by pages:
//   orvel_bench_heap [N]
// A bare QLineEdit on a plain widget, then a TEdit on a panel: without a hint,
// with a hint, and with a hint shown as a label; last a QLineEdit on an
// OrvelPanel labelled by its tool tip. Built, and after one paint. Every kind
// is first built once, small, and freed: what Qt allocates on first use
// (style data, font caches, the text engine) is then not counted against
// whichever kind happens to come first.
#include "OrvelPanel.h"
#include "OrvelPnl.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>

namespace {

size_t HeapInUse() {
  const struct mallinfo2 Info = mallinfo2();
  return Info.uordblks + Info.hblkhd;  // small blocks and those mapped on their own
}

struct THeap {
  size_t Built, Painted;  // bytes per field
};

QString Hint(int I) { return QStringLiteral("Field %1:").arg(I, 5, 10, QLatin1Char('0')); }
int HeightFor(int N) { return std::min(30000, N * 20); }

THeap Bare(int N) {
  const std::unique_ptr<QWidget> Widget(new QWidget);
  Widget->resize(300, HeightFor(N));
  QImage Image(300, HeightFor(N), QImage::Format_RGB32);
  const size_t Before = HeapInUse();
  for (int I = 0; I < N; ++I) (new QLineEdit(Widget.get()))->setGeometry(100, I * 20 % HeightFor(N), 100, 19);
  const size_t Built = HeapInUse();
  Widget->render(&Image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return {(Built - Before) / size_t(N), (HeapInUse() - Before) / size_t(N)};
}

// Kind 0: no hint; 1: a hint; 2: a hint shown as a label.
THeap Edits(int Kind, int N) {
  const std::unique_ptr<TOrvelPanel> Panel(new TOrvelPanel(nullptr));
  Panel->SetBounds(0, 0, 300, HeightFor(N));
  Panel->SetHintAsLabel(Kind == 2);
  Panel->SetHintLabelWidth(95);
  QImage Image(300, HeightFor(N), QImage::Format_RGB32);
  const size_t Before = HeapInUse();
  for (int I = 0; I < N; ++I) {
    auto *Edit = new TEdit(Panel.get());
    Edit->SetParent(Panel.get());
    Edit->SetBounds(100, I * 20 % HeightFor(N), 100, 19);
    if (Kind > 0) Edit->SetHint(Hint(I));
  }
  const size_t Built = HeapInUse();
  Panel->Handle()->render(&Image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return {(Built - Before) / size_t(N), (HeapInUse() - Before) / size_t(N)};
}

THeap OnOrvelPanel(int N) {
  const std::unique_ptr<OrvelPanel> Panel(new OrvelPanel);
  Panel->resize(300, HeightFor(N));
  Panel->setHintAsLabel(true);
  Panel->setHintLabelWidth(95);
  QImage Image(300, HeightFor(N), QImage::Format_RGB32);
  const size_t Before = HeapInUse();
  for (int I = 0; I < N; ++I) {
    auto *Edit = new QLineEdit(Panel.get());
    Edit->setGeometry(100, I * 20 % HeightFor(N), 100, 19);
    Edit->setToolTip(Hint(I));
  }
  QCoreApplication::sendPostedEvents();  // the depth check the tool tips asked for
  const size_t Built = HeapInUse();
  Panel->render(&Image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return {(Built - Before) / size_t(N), (HeapInUse() - Before) / size_t(N)};
}

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  const int N = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
  constexpr int Warm = 100;
  Bare(Warm), Edits(0, Warm), Edits(1, Warm), Edits(2, Warm), OnOrvelPanel(Warm);
  const THeap B = Bare(N);
  std::printf("bare QLineEdit                  %6zu bytes per field built, %6zu painted\n", B.Built, B.Painted);
  const char *const Kinds[] = {"TEdit on a panel, no hint      ", "TEdit on a panel, hint         ",
                               "TEdit on a panel, hint as label"};
  for (int Kind = 0; Kind < 3; ++Kind) {
    const THeap H = Edits(Kind, N);
    std::printf("%s %6zu bytes per field built, %6zu painted (%.2fx, %.2fx bare)\n", Kinds[Kind], H.Built, H.Painted,
                double(H.Built) / double(B.Built), double(H.Painted) / double(B.Painted));
  }
  const THeap Q = OnOrvelPanel(N);
  std::printf("QLineEdit on an OrvelPanel      %6zu bytes per field built, %6zu painted (%.2fx, %.2fx bare)\n", Q.Built,
              Q.Painted, double(Q.Built) / double(B.Built), double(Q.Painted) / double(B.Painted));
  return 0;
}
