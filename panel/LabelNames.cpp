// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelNames.h"

#include "OrvelPanel.h"
#include "PanelReach.h"

#include "LabelEngine.h"

LabelNames::LabelNames(OrvelPanel *panel)
    : panel(panel), objects(panel, [this](const QWidget *child) { return heardLabel(child); }) {}

// A blank label (spaces only) names nothing: the field keeps its own name.
QString LabelNames::heardLabel(const QWidget *child) const {
  if (!panel->isLabelled(child)) return QString();
  const QString heard = OrvelEngine::withoutMnemonics(panel->labelText(child));
  return heard.trimmed().isEmpty() ? QString() : heard;
}

void LabelNames::childChanged(QWidget *child) {
  if (names.Concerns(child)) names.Name(child, child, heardLabel(child));
  if (names.Concerns(child) || objects.holds(child)) objects.changed(child);
}

void LabelNames::allChanged() {
  ForEachInReach(panel, [this](QWidget *widget) { childChanged(widget); });
}

void LabelNames::forget(const QWidget *child) {
  names.Forget(child);
  objects.forget(child);
}
