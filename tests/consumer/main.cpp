// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// A Qt program that uses the installed package the way a user would.
#include <OrvelPanel/OrvelPnl.h>
#include <OrvelPanel/StdCtrls.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  TOrvelPanel Panel(nullptr);
  Panel.SetBounds(0, 0, 200, 40);
  Panel.SetHintAsLabel(true);
  Panel.SetHintLabelWidth(95);
  auto *Edit = new TEdit(&Panel);
  Edit->SetParent(&Panel);
  Edit->SetBounds(100, 10, 80, 19);
  Edit->SetHint(QStringLiteral("Name:"));

  QImage Image(Panel.Handle()->size(), QImage::Format_RGB32);
  Image.fill(Qt::white);
  Panel.Handle()->render(&Image);
  // The label lies left of the edit box: some pixel there differs from the background.
  const QRgb Background = Image.pixel(2, 2);
  for (int Y = 10; Y < 29; ++Y)
    for (int X = 5; X < 100; ++X)
      if (Image.pixel(X, Y) != Background) {
        std::puts("label painted");
        return 0;
      }
  std::puts("no label painted");
  return 1;
}
