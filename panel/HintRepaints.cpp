// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "HintRepaints.h"

#include <QWidget>

void THintRepaints::Moved(QWidget *Panel, const QRect &Old, const QRect &New) {
  if (Old == New) return;
  // A band moved by a pixel or two is one rectangle.
  if (Old.intersects(New)) return Band(Panel, Old.united(New));
  Band(Panel, Old);
  Band(Panel, New);
}

void THintRepaints::Band(QWidget *Panel, const QRect &Band) {
  if (FAsked > Cap || !Panel || !Panel->isVisible() || !Panel->updatesEnabled()) return;
  const QRect Shown = Band & Panel->rect();
  if (Shown.isEmpty()) return;
  if (++FAsked > Cap)
    Panel->update();
  else
    Panel->update(Shown);
}
