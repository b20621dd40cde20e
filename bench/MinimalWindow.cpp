// The smallest Qt Widgets program with a window: what start-up is measured against.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  QWidget Window;
  Window.resize(487, 323);
  Window.show();
  return App.exec();
}
