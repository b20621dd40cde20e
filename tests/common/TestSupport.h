#pragma once
// Helpers shared by the test programs.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace TestSupport {

// The widget rendered into an image of its own size at device pixel ratio 1.
inline QImage Grab(QWidget *Widget) {
  QImage Image(Widget->size(), QImage::Format_RGB32);
  Image.fill(Qt::magenta);
  Widget->render(&Image);
  return Image;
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

// Runs Action on the next modal dialog that opens (a message box, a font
// dialog), from the event loop, while the code under test waits in exec().
void OnNextModal(std::function<void(QWidget *)> Action);

}  // namespace TestSupport
