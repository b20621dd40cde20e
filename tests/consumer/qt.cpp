// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// A plain Qt program that uses the installed OrvelPanel, with names of its own
// that the panel's header must leave alone: it brings in nothing but Qt and
// the class, so these build beside it.
#include "Controls.h"  // the program's own, found on its include path

#include <OrvelPanel/OrvelPanel.h>

#include <QApplication>
#include <QLineEdit>
#include <QMetaEnum>
#include <QVBoxLayout>

#include <cstdio>

constexpr int tpLeft = 0;
constexpr bool IsKnown = true;
constexpr int ClampTo16 = 16;
struct TControl {};
struct TCanvas {};
struct THintLabelStyle {};
using TColor = const char *;

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  Panel.setHintLabelPosition(OrvelPanel::Above);
  Panel.setHintLabelWidth(20);
  auto *Layout = new QVBoxLayout(&Panel);
  auto *Name = new QLineEdit;
  Name->setToolTip(QStringLiteral("Name:"));
  Layout->addWidget(Name);
  Panel.resize(240, 80);
  Panel.show();
  App.processEvents();

  const QMetaEnum Positions = QMetaEnum::fromType<OrvelPanel::LabelPosition>();
  const QRect Band = Panel.labelRect(Name);
  if (!Panel.isLabelled(Name) || Band.isEmpty() || Band.bottom() >= Name->y() ||
      qstrcmp(Positions.valueToKey(Panel.hintLabelPosition()), "Above") != 0) {
    std::fprintf(stderr, "the field is not labelled above: band %d,%d %dx%d, field at %d\n", Band.x(), Band.y(),
                 Band.width(), Band.height(), Name->y());
    return 1;
  }
  std::printf("labelled above, beside %s (%d %d %d)\n", OwnControls, tpLeft, IsKnown, ClampTo16);
  return 0;
}
