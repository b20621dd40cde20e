// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Shows a .ui form as a program that loads it through QUiLoader with the
// built plugin would: what Designer's form window is compared with.
//   show_form <form.ui>
#include <QApplication>
#include <QFile>
#include <QUiLoader>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  if (argc != 2) {
    std::fputs("usage: show_form <form.ui>\n", stderr);
    return 2;
  }
  QFile Ui(QString::fromLocal8Bit(argv[1]));
  if (!Ui.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  QUiLoader Loader;
  Loader.clearPluginPaths();
  Loader.addPluginPath(QStringLiteral(ORVEL_DESIGNER_PLUGINS));
  std::unique_ptr<QWidget> Form(Loader.load(&Ui));
  if (!Form) {
    std::fprintf(stderr, "%s gave no form: %s\n", argv[1], qPrintable(Loader.errorString()));
    return 1;
  }
  Form->show();
  return App.exec();
}
