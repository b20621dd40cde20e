// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Helpers shared by the test programs.

#include "WindowWatch.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace TestSupport {

// The widget rendered into an image of its own size at device pixel ratio 1.
inline QImage Grab(QWidget *Widget) {
  QImage Image(Widget->size(), QImage::Format_RGB32);
  Image.fill(Qt::magenta);
  Widget->render(&Image);
  return Image;
}

// Equal images, or how many pixels differ and the first of them.
inline ::testing::AssertionResult SameImage(const QImage &Actual, const QImage &Expected) {
  if (Actual.size() != Expected.size()) return ::testing::AssertionFailure() << "sizes differ";
  int Differing = 0;
  QPoint First;
  for (int Y = 0; Y < Actual.height(); ++Y)
    for (int X = 0; X < Actual.width(); ++X)
      if (Actual.pixel(X, Y) != Expected.pixel(X, Y) && Differing++ == 0) First = QPoint(X, Y);
  if (Differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Differing << " pixels differ, the first at (" << First.x() << ", "
                                       << First.y() << "): " << QColor(Actual.pixel(First)).name().toStdString()
                                       << " instead of " << QColor(Expected.pixel(First)).name().toStdString();
}

// A line edit placed by hand on Parent, labelled by ToolTip.
inline QLineEdit *AddField(QWidget *Parent, const QRect &Geometry, const QString &ToolTip) {
  auto *Field = new QLineEdit(Parent);
  Field->setGeometry(Geometry);
  Field->setToolTip(ToolTip);
  return Field;
}

// Where two images of one size differ.
inline QRegion Differing(const QImage &A, const QImage &B) {
  QRegion Region;
  for (int Y = 0; Y < A.height(); ++Y)
    for (int X = 0; X < A.width(); ++X)
      if (A.pixel(X, Y) != B.pixel(X, Y)) Region += QRect(X, Y, 1, 1);
  return Region;
}

// Gathers what the paint events that reach the widgets it watches cover.
class TPaintedRegion : public QObject {
public:
  QRegion Painted;

protected:
  bool eventFilter(QObject *, QEvent *Event) override {
    if (Event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent *>(Event)->region();
    return false;
  }
};

// What the screen holds for the shown window, after pending events (and so
// the repaints they asked for) have run.
inline QImage OnScreen(QWidget *Window) {
  for (int I = 0; I < 3; ++I) QCoreApplication::processEvents();
  return Window->screen()->grabWindow(Window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Relative luminance, 0 (black) to 1 (white), as WCAG defines it.
inline double Luminance(const QColor &C) {
  auto Channel = [](double V) { return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4); };
  return 0.2126 * Channel(C.redF()) + 0.7152 * Channel(C.greenF()) + 0.0722 * Channel(C.blueF());
}

// The contrast ratio of two colours, 1 (none) to 21 (black on white).
inline double Contrast(const QColor &A, const QColor &B) {
  const double La = Luminance(A), Lb = Luminance(B);
  return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// Assistive technology listening for as long as it lives, as when a screen
// reader runs.
struct TScreenReader {
  TScreenReader() { QAccessible::setActive(true); }
  ~TScreenReader() { QAccessible::setActive(false); }
  TScreenReader(const TScreenReader &) = delete;
  TScreenReader &operator=(const TScreenReader &) = delete;
};

}  // namespace TestSupport
