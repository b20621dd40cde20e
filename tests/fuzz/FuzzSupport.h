// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// What both fuzz targets need around the code they feed: an offscreen
// QApplication with every class registered, quiet Qt warnings, a user who
// closes any modal dialog as soon as it shows, and a way to stop on a fault.
#include "OrvelPnl.h"
#include "StdReg.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

// Qt's warnings about odd values (a zero font size) would flood the output.
inline void DropMessages(QtMsgType Type, const QMessageLogContext &, const QString &Message) {
  if (Type != QtFatalMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(Message));
  std::abort();
}

[[noreturn]] inline void Fault(const char *What, const QString &Text) {
  std::fprintf(stderr, "%s:\n%s\n", What, Text.toUtf8().constData());
  std::abort();
}

// Stands in for the user: a modal dialog (the panel's notice, set by
// About = True) is dismissed from its own event loop as soon as it shows,
// so the input goes on instead of waiting for a click that never comes.
class TModalCloser : public QObject {
protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Show)
      if (auto *Dialog = qobject_cast<QDialog *>(Watched); Dialog && Dialog->isModal())
        QMetaObject::invokeMethod(Dialog, &QDialog::reject, Qt::QueuedConnection);
    return false;
  }
};

inline void Start(const char *Name) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(DropMessages);
  static int Argc = 1;
  static QByteArray Program(Name);
  static char *Argv[] = {Program.data(), nullptr};
  // Never destroyed: the fuzzer ends with exit(), and Qt's clean-up routines
  // then run against a half-gone platform (a brush pattern cache crashed there).
  static QApplication *App = new QApplication(Argc, Argv);
  static TModalCloser *Closer = new TModalCloser;
  App->installEventFilter(Closer);
  RegisterStandardClasses();
  RegisterClass<TOrvelPanel>();
}

}  // namespace FuzzSupport

// Qt keeps the fontconfig database it loads until the process ends.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
