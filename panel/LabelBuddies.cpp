// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "LabelBuddies.h"

#include <QCoreApplication>
#include <QChildEvent>
#include <QLabel>

#include <vector>

// Sees every child event of the program, once for all panels. A QLabel is
// seen when it is polished into its parent (while it is being made it is no
// QLabel yet), and when a made one, or a widget holding one, moves.
class TLabelEvents : public QObject {
public:
  static TLabelEvents *Instance() {
    static QPointer<TLabelEvents> Shared;
    if (!Shared) {
      Shared = new TLabelEvents(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(Shared);
    }
    return Shared;
  }
  std::vector<TLabelBuddies *> Watching;

protected:
  bool eventFilter(QObject *, QEvent *Event) override {
    switch (Event->type()) {
      case QEvent::ChildAdded:
      case QEvent::ChildPolished:
      case QEvent::ChildRemoved: {
        const QObject *Child = static_cast<QChildEvent *>(Event)->child();
        if (!Child->isWidgetType()) break;
        if (qobject_cast<const QLabel *>(Child) ||
            (Event->type() != QEvent::ChildPolished && Child->findChild<const QLabel *>()))
          for (TLabelBuddies *Watch : Watching) Watch->LabelsChanged();
        break;
      }
      default: break;
    }
    return false;
  }

private:
  using QObject::QObject;
};

TLabelBuddies::TLabelBuddies(const QWidget *Panel, std::function<void()> Changed)
    : FPanel(Panel), FChanged(std::move(Changed)) {
  if (QCoreApplication::instance()) TLabelEvents::Instance()->Watching.push_back(this);
}

TLabelBuddies::~TLabelBuddies() {
  for (const QMetaObject::Connection &Freed : FFreed) QObject::disconnect(Freed);
  if (QCoreApplication::instance()) std::erase(TLabelEvents::Instance()->Watching, this);
}

void TLabelBuddies::LabelsChanged() {
  FKnown = false;
  if (FPending) return;
  FPending = true;
  QMetaObject::invokeMethod(
      const_cast<QWidget *>(FPanel),
      [this] {
        FPending = false;
        FChanged();
      },
      Qt::QueuedConnection);
}

QSet<const QWidget *> TLabelBuddies::Buddies() {
  const QWidget *Window = FPanel->window();
  if (!FKnown || FWindow != Window) {
    FLabels.clear();
    for (const QLabel *Label : Window->findChildren<const QLabel *>()) FLabels.append(Label);
    FWindow = Window;
    FKnown = true;
  }
  QSet<const QWidget *> Found;
  for (const QPointer<const QLabel> &Label : FLabels) {
    const QWidget *Buddy = Label ? Label->buddy() : nullptr;
    if (!Buddy || Buddy->parentWidget() != FPanel) continue;
    Found.insert(Buddy);
    if (FHolding.contains(Label)) continue;
    FHolding.insert(Label);
    FFreed.push_back(QObject::connect(Label, &QObject::destroyed, [this, Freed = Label.data()] {
      FHolding.remove(Freed);
      LabelsChanged();
    }));
  }
  return Found;
}
