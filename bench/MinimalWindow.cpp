// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// The smallest Qt Widgets program with a window: what start-up is measured
// against. With the argument "text" the window shows one line of text, so
// the program also starts up the font database, as any window with text must.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  QWidget Window;
  Window.resize(487, 323);
  if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
    auto *Text = new QLabel(QStringLiteral("Orvel Panel Demo Control"), &Window);
    Text->setTextFormat(Qt::PlainText);
  }
  Window.show();
  return App.exec();
}
