// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// A panel's labels as buddy labels: what QLabel does for its buddy, the panel
// does for each labelled field, and a field that already is a QLabel's buddy
// is left to that QLabel.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <vector>

class QLabel;
class QShortcutEvent;
class QWidget;

// The QLabels of the panel's window are kept until a QLabel comes into or
// leaves any widget of the program: only then is the window walked again.
// QLabel tells nobody of a new buddy, so recheck still asks each known
// label, but that costs the labels, not all the window's widgets. When a
// QLabel comes or goes, or one that had a buddy here is freed, labelsMoved
// is called soon after, once for all of them in one turn of the event loop.
class LabelBuddies {
public:
  LabelBuddies(QWidget *panel, std::function<void()> labelsMoved);
  ~LabelBuddies();
  LabelBuddies(const LabelBuddies &) = delete;
  LabelBuddies &operator=(const LabelBuddies &) = delete;

  // Whether child is a QLabel's buddy, as last looked.
  bool isBuddy(const QWidget *child) const { return buddies.contains(child); }
  // Looks again for the children that are a QLabel's buddy; gives those that
  // came or stopped being one.
  QSet<const QWidget *> recheck();
  // Alt and the label's mnemonic, keys, focus child; none releases them.
  void setShortcut(QWidget *child, const QKeySequence &keys);
  // Does for the shortcut's child what QLabel does for its buddy.
  void shortcutPressed(const QShortcutEvent *event);
  // child is being freed.
  void forget(const QWidget *child);

private:
  friend class LabelEvents;
  void labelsCameOrWent();

  QWidget *const panel;
  const std::function<void()> labelsMoved;
  QSet<const QWidget *> buddies;
  QList<QPointer<const QLabel>> labels;  // the window's, while labelsKnown
  QPointer<const QWidget> labelsWindow;   // the window they were found in
  bool labelsKnown = false;
  bool labelsMovedPending = false;
  // The labels found holding a buddy here, told of when freed: a label freed
  // with its parent leaves no event behind.
  QSet<const QLabel *> holding;
  std::vector<QMetaObject::Connection> freed;
  struct Shortcut {
    int id;
    QKeySequence keys;
  };
  QHash<const QWidget *, Shortcut> shortcuts;
};
