// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// ORVEL's main window written in plain Qt, shown as ORVEL shows it: the
// reference for start-up to the first frame.
#include "PlainMainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvel Panel Demo"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/demo/orvel.png")));
  QWidget *Window = BuildPlainMainWindow();
  Window->show();
  const int Result = App.exec();
  delete Window;
  return Result;
}
