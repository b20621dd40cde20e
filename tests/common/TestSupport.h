#pragma once
// Helpers shared by the test programs.

#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace TestSupport {

// The widget rendered into an image of its own size at device pixel ratio 1.
inline QImage Grab(QWidget *Widget) {
  QImage Image(Widget->size(), QImage::Format_RGB32);
  Image.fill(Qt::magenta);
  Widget->render(&Image);
  return Image;
}

// Runs Action on the next modal dialog that opens (a message box, a font
// dialog), from the event loop, while the code under test waits in exec().
void OnNextModal(std::function<void(QWidget *)> Action);

}  // namespace TestSupport
