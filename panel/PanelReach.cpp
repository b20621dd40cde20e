// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PanelReach.h"

#include <QFrame>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>

bool IsLabelContainer(const QWidget *Widget) {
  if (Widget->isWindow()) return false;
  // Only these exact classes: any other widget with children (a spin box, a
  // panel) is a field, or labels its own.
  // Designer's form window holds each nested layout, each plain container
  // and each page of a tab or stacked widget in a widget of a class of its
  // own, which a loaded form has as a plain widget.
  const QMetaObject *Class = Widget->metaObject();
  return Class == &QWidget::staticMetaObject || Class == &QFrame::staticMetaObject ||
         Class == &QGroupBox::staticMetaObject || Class == &QStackedWidget::staticMetaObject ||
         Class == &QTabWidget::staticMetaObject || qstrcmp(Class->className(), "QLayoutWidget") == 0 ||
         qstrcmp(Class->className(), "QDesignerWidget") == 0;
}

bool InReach(const QWidget *Panel, const QWidget *Widget) {
  return ReachingPanel(Widget, [Panel](const QWidget *Parent) { return Parent == Panel; }) != nullptr;
}
