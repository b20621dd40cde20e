// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Which widgets a panel labels: its children, and the children of the
// containers among them (group boxes, tab and stacked widgets, and plain
// widgets, as Designer puts a nested layout or a page in), to any depth. Another panel
// inside labels its own.

#include <QWidget>

// Whether a panel labels Widget's children as its own.
bool IsLabelContainer(const QWidget *Widget);

// Whether Widget lies in Panel's reach: a child of Panel or of a container
// in its reach, and no window.
bool InReach(const QWidget *Panel, const QWidget *Widget);

// The nearest of Widget's parents, reached through containers only, for
// which IsPanel holds; nullptr when there is none.
template <class TIsPanel>
const QWidget *ReachingPanel(const QWidget *Widget, TIsPanel &&IsPanel) {
  if (Widget->isWindow()) return nullptr;
  for (const QWidget *Parent = Widget->parentWidget(); Parent; Parent = Parent->parentWidget()) {
    if (IsPanel(Parent)) return Parent;
    if (!IsLabelContainer(Parent)) return nullptr;
  }
  return nullptr;
}

// Calls Visit(widget) for each widget in Root's reach, parents before their
// children.
template <class TVisit>
void ForEachInReach(const QWidget *Root, TVisit &&Visit) {
  for (QObject *Object : Root->children()) {
    if (!Object->isWidgetType()) continue;
    auto *Widget = static_cast<QWidget *>(Object);
    if (Widget->isWindow()) continue;
    Visit(Widget);
    if (IsLabelContainer(Widget)) ForEachInReach(Widget, Visit);
  }
}
