// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// What screen readers hear of a panel's labels: each labelled child's name,
// and the objects standing for the labels themselves.

#include "HintNames.h"
#include "LabelAccessible.h"

class OrvelPanel;
class QWidget;

class LabelNames {
public:
  explicit LabelNames(OrvelPanel *panel);
  LabelNames(const LabelNames &) = delete;
  LabelNames &operator=(const LabelNames &) = delete;

  // child's label changed, came or went: its name and its label's object follow.
  void childChanged(QWidget *child);
  void allChanged();
  // child leaves the panel or is freed: whatever named it, nothing of it is kept.
  void forget(const QWidget *child);

private:
  // The label of a child as a screen reader hears it; empty when it has none.
  QString heardLabel(const QWidget *child) const;

  OrvelPanel *const panel;
  THintNames names{[this] { allChanged(); }};
  LabelObjects objects;
};
