// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Renders OrvelPanel in the forms the README shows, to <directory>/forms-*.png:
//   QT_QPA_PLATFORM=offscreen render_forms docs/images
// nested    the address example's form (nested rows, mnemonics, a hintLabel)
// long      a long label, the band as deep as it needs (auto width)
// elided    the same with auto width off: cut at its end in a fixed band
// mnemonic  a label's mnemonic underlined, at twice the size
// rtl       the address form right to left, its labels in Hebrew
// Style, palette and font are pinned so the images do not depend on the desktop.
#include <OrvelPanel/OrvelPanel.h>
#include "ui_AddressForm.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <cstdio>

namespace {

bool Save(QWidget *Window, const QDir &Directory, const char *Name, qreal Scale = 1) {
  Window->resize(Window->sizeHint());
  Window->show();  // offscreen: lays the form out as shown, nothing reaches a screen
  QCoreApplication::processEvents();
  if (QWidget *Focused = QApplication::focusWidget()) Focused->clearFocus();  // no text cursor
  QImage Image(Window->size() * Scale, QImage::Format_RGB32);
  Image.setDevicePixelRatio(Scale);
  Window->render(&Image);
  const QString Path = Directory.filePath(QStringLiteral("forms-%1.png").arg(QLatin1String(Name)));
  if (Image.save(Path)) return true;
  std::fprintf(stderr, "could not write %s\n", qPrintable(Path));
  return false;
}

// A panel of two fields, the second with a long label, auto width as given.
bool SaveLongLabel(const QDir &Directory, const char *Name, bool AutoWidth) {
  OrvelPanel Panel;
  Panel.setFrameShape(QFrame::StyledPanel);
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWidth(90);
  Panel.setHintLabelAutoWidth(AutoWidth);
  auto *Layout = new QVBoxLayout(&Panel);
  for (const char *Label : {"Street:", "Street address, line 2:"}) {
    auto *Field = new QLineEdit;
    Field->setToolTip(QString::fromLatin1(Label));
    Field->setMinimumWidth(160);
    Layout->addWidget(Field);
  }
  return Save(&Panel, Directory, Name);
}

bool SaveMnemonic(const QDir &Directory) {
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  auto *Layout = new QVBoxLayout(&Panel);
  auto *Field = new QLineEdit;
  Field->setToolTip(QStringLiteral("&Email:"));
  Field->setMinimumWidth(120);
  Layout->addWidget(Field);
  return Save(&Panel, Directory, "mnemonic", 2);
}

bool SaveAddressForm(const QDir &Directory, const char *Name, bool RightToLeft) {
  QWidget Window;
  Ui::AddressForm Form;
  Form.setupUi(&Window);
  if (RightToLeft) {
    Window.setLayoutDirection(Qt::RightToLeft);
    Form.name->setProperty("hintLabel", QStringLiteral("שם:"));
    Form.street->setToolTip(QStringLiteral("רחוב:"));
    Form.number->setToolTip(QStringLiteral("מספר:"));
    Form.zip->setToolTip(QStringLiteral("מיקוד:"));
    Form.city->setToolTip(QStringLiteral("עיר:"));
    Form.country->setToolTip(QStringLiteral("ארץ:"));
  }
  return Save(&Window, Directory, Name);
}

}  // namespace

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  const QDir Directory(QString::fromLocal8Bit(argv[1]));
  const bool Saved = SaveAddressForm(Directory, "nested", false) && SaveLongLabel(Directory, "long", true) &&
                     SaveLongLabel(Directory, "elided", false) && SaveMnemonic(Directory) &&
                     SaveAddressForm(Directory, "rtl", true);
  return Saved ? 0 : 1;
}
