// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "HintRepaints.h"

#include <QWidget>

namespace {

// The part of Widget that its parents let show, in its own coordinates: its
// rectangle cut by each parent's up to its window (a scroll area's viewport
// keeps only the part scrolled into view). Siblings that cover it are not
// taken off; QWidget::visibleRegion would, but walks them all.
QRect ShownPart(const QWidget *Widget) {
  QRect Shown = Widget->rect();
  QPoint Offset;  // from Widget to the parent being cut by
  for (const QWidget *W = Widget; !W->isWindow() && W->parentWidget(); W = W->parentWidget()) {
    Offset += W->pos();
    Shown &= W->parentWidget()->rect().translated(-Offset);
    if (Shown.isEmpty()) break;
  }
  return Shown;
}

}  // namespace

void THintRepaints::Moved(QWidget *Panel, const QRect &Old, const QRect &New) {
  if (Old == New) return;
  // A band moved by a pixel or two is one rectangle.
  if (Old.intersects(New)) return Band(Panel, Old.united(New));
  Band(Panel, Old);
  Band(Panel, New);
}

void THintRepaints::Band(QWidget *Panel, const QRect &Band) {
  if (FAsked > Cap || !Panel || !Panel->isVisible() || !Panel->updatesEnabled()) return;
  // Only a band that can show counts toward the cap: on a panel scrolled far
  // down, changes above and below the view ask for nothing.
  const QRect Shown = Band & ShownPart(Panel);
  if (Shown.isEmpty()) return;
  if (++FAsked > Cap)
    Panel->update();
  else
    Panel->update(Shown);
}
