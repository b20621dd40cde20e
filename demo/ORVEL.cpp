// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// ORVEL: the Orvel panel's demo program.
#include "DemoResources.h"
#include "Forms.h"
#include "Orvelabt.h"
#include "Orvelunt.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Without a display Qt's window-system plugin fails in the application's
// constructor: it warns, then aborts with advice to reinstall. While the
// application is made, its messages are held back; a fatal one becomes one
// line that says what is missing and a plain exit, the others are passed on
// once the application stands.
std::vector<std::pair<QtMsgType, QString>> HeldMessages;
QMessageLogContext NoContext;

QString WhyNoDisplay() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return QStringLiteral("DISPLAY is not set");
  for (const auto &[Type, Text] : HeldMessages)
    if (Text.contains(QLatin1String("display"), Qt::CaseInsensitive)) return Text;
  return HeldMessages.empty() ? QStringLiteral("the window system could not be reached") : HeldMessages.front().second;
}

void HoldStartMessages(QtMsgType Type, const QMessageLogContext &, const QString &Text) {
  if (Type != QtFatalMsg) {
    HeldMessages.emplace_back(Type, Text);
    return;
  }
  std::fprintf(stderr, "ORVEL: no display to show its window on (%s); start it in a desktop session or under xvfb-run\n",
               qPrintable(WhyNoDisplay()));
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char **argv) {
  const QtMessageHandler Previous = qInstallMessageHandler(HoldStartMessages);
  QApplication App(argc, argv);
  qInstallMessageHandler(Previous);
  for (const auto &[Type, Text] : HeldMessages) {
    if (Previous)
      Previous(Type, NoContext, Text);
    else
      std::fprintf(stderr, "%s\n", qPrintable(Text));
  }
  HeldMessages.clear();
  // --version answers without showing a window, so a script (or a test of an
  // installed copy) can see that the program starts.
  if (App.arguments().contains(QStringLiteral("--version"))) {
    std::printf("ORVEL %s\n", ORVEL_VERSION);
    return 0;
  }

  InitDemoResources();
  Application->SetTitle(QStringLiteral("Orvel Panel Demo"));
  Application->SetIcon(QIcon(QStringLiteral(":/demo/orvel.png")));
  Application->CreateForm(frmMain);  // the first form created is the main form
  Application->CreateForm(AboutBox);
  Application->Run();
  return 0;
}
