// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Which of a panel's children are a QLabel's buddy, found without walking
// the whole window each time.

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

// The QLabels of one panel's window, kept until a QLabel comes into or leaves
// any widget of the program: only then is the window walked again. A QLabel
// tells nobody of a new buddy, so Buddies still asks each known label, but
// that costs the labels, not the window's widgets. When a QLabel comes or
// goes, or one that had a buddy on the panel is freed, Changed is called soon
// after, once for all of them in one turn of the event loop.
class TLabelBuddies {
public:
  TLabelBuddies(const QWidget *Panel, std::function<void()> Changed);
  ~TLabelBuddies();
  TLabelBuddies(const TLabelBuddies &) = delete;
  TLabelBuddies &operator=(const TLabelBuddies &) = delete;

  // The panel's children that a QLabel of its window has as buddy.
  QSet<const QWidget *> Buddies();

private:
  friend class TLabelEvents;
  void LabelsChanged();

  const QWidget *const FPanel;
  const std::function<void()> FChanged;
  QList<QPointer<const QLabel>> FLabels;
  QPointer<const QWidget> FWindow;  // the window FLabels were found in
  // The labels found holding a buddy here, told of when freed: a label freed
  // with its parent leaves no event behind.
  QSet<const QLabel *> FHolding;
  std::vector<QMetaObject::Connection> FFreed;
  bool FKnown = false;
  bool FPending = false;
};
