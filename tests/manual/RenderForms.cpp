// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Renders OrvelPanel in the forms the README shows, to <directory>/forms-*.png:
//   QT_QPA_PLATFORM=offscreen render_forms docs/images
// nested    the address example's form (nested rows, mnemonics, a hintLabel)
// long      a long label, the band as deep as it needs (auto width)
// elided    the same with auto width off: cut at its end in a fixed band
// mnemonic  a label's mnemonic underlined, at twice the size
// rtl       the address form right to left, its labels in Hebrew
// group     fields in a group box and a plain container, a slider and a check box
// twins     two panels, one above the other, that share one label column
// grid      a settings form of two columns, each as deep as its own labels
// narrow    one form twice, wide and at its least width, its long rows wrapped
// wrap      long translated labels wrapped at word boundaries, their rows grown
// Style, palette and font are pinned so the images do not depend on the desktop.
#include <OrvelPanel/OrvelPanel.h>
#include "ui_AddressForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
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

template <class T>
T *Field(const char *Label) {
  auto *Widget = new T;
  Widget->setToolTip(QString::fromUtf8(Label));
  return Widget;
}

// Fields in a group box, two of them side by side in a plain container as
// Designer holds a nested row, a slider whose label is taller than it, and a
// check box lined up with the fields by a blank hintLabel, its tool tip help.
bool SaveGroup(const QDir &Directory) {
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  auto *Top = new QVBoxLayout(&Panel);
  Top->addWidget(Field<QLineEdit>("&Name:"));
  auto *Delivery = new QGroupBox(QStringLiteral("Delivery"));
  Top->addWidget(Delivery);
  auto *Rows = new QFormLayout(Delivery);
  Rows->addRow(Field<QLineEdit>("&Street:"));
  auto *Row = new QWidget;
  auto *Across = new QHBoxLayout(Row);
  Across->setContentsMargins(0, 0, 0, 0);
  Across->addWidget(Field<QSpinBox>("&Zip:"));
  Across->addWidget(Field<QLineEdit>("&City:"), 1);
  Rows->addRow(Row);
  auto *Volume = Field<QSlider>("&Volume:");
  Volume->setOrientation(Qt::Horizontal);
  Top->addWidget(Volume);
  auto *Remember = new QCheckBox(QStringLiteral("&Remember me"));
  Remember->setToolTip(QStringLiteral("Keeps you signed in on this computer for 30 days"));
  Remember->setProperty("hintLabel", QStringLiteral(" "));
  Top->addWidget(Remember);
  Panel.setMinimumWidth(340);
  return Save(&Panel, Directory, "group");
}

// Two framed panels, one above the other, joined by alignLabelsWith: the
// fields of both start at one line.
bool SaveTwins(const QDir &Directory) {
  QWidget Window;
  auto *Column = new QVBoxLayout(&Window);
  OrvelPanel *Panels[2];
  const char *Labels[2][2] = {{"&Name:", "&Email:"}, {"&Street address:", "&Country:"}};
  for (int I = 0; I < 2; ++I) {
    Panels[I] = new OrvelPanel;
    Panels[I]->setFrameShape(QFrame::StyledPanel);
    Panels[I]->setHintAsLabel(true);
    auto *Fields = new QVBoxLayout(Panels[I]);
    for (const char *Label : Labels[I]) Fields->addWidget(Field<QLineEdit>(Label));
    Column->addWidget(Panels[I]);
  }
  Panels[0]->alignLabelsWith(Panels[1]);
  Window.setMinimumWidth(320);
  return Save(&Window, Directory, "twins");
}

// Two columns of fields in a grid: the first column's bands fit its short
// labels, the second's its long ones.
bool SaveGrid(const QDir &Directory) {
  OrvelPanel Panel;
  Panel.setHintAsLabel(true);
  auto *Grid = new QGridLayout(&Panel);
  const char *Labels[3][2] = {{"&Width:", "&Left margin:"}, {"&Height:", "&Right margin:"}, {"&DPI:", "Paper &tray:"}};
  for (int Row = 0; Row < 3; ++Row)
    for (int Column = 0; Column < 2; ++Column) Grid->addWidget(Field<QSpinBox>(Labels[Row][Column]), Row, Column);
  return Save(&Panel, Directory, "grid");
}

// A print form in German whose long labels wrap (hintLabelWordWrap): the
// band stays narrow and each row is as tall as its label's lines.
bool SaveWrapped(const QDir &Directory) {
  OrvelPanel Panel;
  Panel.setFrameShape(QFrame::StyledPanel);
  Panel.setHintAsLabel(true);
  Panel.setHintLabelWordWrap(true);
  auto *Layout = new QVBoxLayout(&Panel);
  Layout->addWidget(Field<QLineEdit>("&Drucker:"));
  Layout->addWidget(Field<QSpinBox>("Anzahl der &Exemplare, die auf jedem Blatt Papier beidseitig gedruckt werden sollen:"));
  Layout->addWidget(Field<QSpinBox>("&Seiten pro Blatt:"));
  auto *Volume = Field<QSlider>("&Lautstärke der Warntöne beim Heften:");
  Volume->setOrientation(Qt::Horizontal);
  Layout->addWidget(Volume);
  return Save(&Panel, Directory, "wrap");
}

// The same form in two framed panels that wrap long rows: one as wide as
// its labels beside the fields need, one at its least width, where the
// labels lie above their fields.
bool SaveNarrow(const QDir &Directory) {
  QWidget Window;
  auto *Row = new QHBoxLayout(&Window);
  for (const bool Narrow : {false, true}) {
    auto *Panel = new OrvelPanel;
    Panel->setFrameShape(QFrame::StyledPanel);
    Panel->setHintAsLabel(true);
    Panel->setRowWrapPolicy(OrvelPanel::WrapLongRows);
    auto *Fields = new QVBoxLayout(Panel);
    Fields->addWidget(Field<QLineEdit>("&Name:"));
    Fields->addWidget(Field<QLineEdit>("&Street address:"));
    Fields->addWidget(Field<QSpinBox>("Number of &copies:"));
    Fields->addStretch();
    if (Narrow)
      Panel->setFixedWidth(Panel->minimumSizeHint().width());
    else
      Panel->setMinimumWidth(Panel->sizeHint().width());
    Row->addWidget(Panel, 0, Qt::AlignTop);
  }
  return Save(&Window, Directory, "narrow");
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
                     SaveAddressForm(Directory, "rtl", true) && SaveGroup(Directory) && SaveTwins(Directory) &&
                     SaveGrid(Directory) && SaveNarrow(Directory) && SaveWrapped(Directory);
  return Saved ? 0 : 1;
}
