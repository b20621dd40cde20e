// ORVEL: the Orvel panel's demo program.
#include "DemoResources.h"
#include "Forms.h"
#include "Orvelabt.h"
#include "Orvelunt.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  InitDemoResources();
  Application->SetTitle(QStringLiteral("Orvel Panel Demo"));
  Application->SetIcon(QIcon(QStringLiteral(":/demo/orvel.png")));
  Application->CreateForm(frmMain);  // the first form created is the main form
  Application->CreateForm(AboutBox);
  Application->Run();
  return 0;
}
