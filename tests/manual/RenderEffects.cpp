// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

// Renders the demo's panel in each of the six text effects to
// <directory>/effect-<name>.png, for the documentation:
//   QT_QPA_PLATFORM=offscreen render_effects docs/images
// Style and palette are pinned so the images do not depend on the desktop.
#include "OrvelPnl.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>

namespace {

// Ties an effect to the word that ends up in its file name: tfRaisedLight with "raised-light" is
// saved as effect-raised-light.png.
struct TEffectImage {
  TLabelFont3D Effect;
  const char *Name;
};

constexpr TEffectImage EffectImages[] = {
    {tfNormal, "normal"},           {tfRaisedLight, "raised-light"}, {tfRaisedHeavy, "raised-heavy"},
    {tfInsetLight, "inset-light"}, {tfInsetHeavy, "inset-heavy"},   {tfFloat3D, "float-3d"},
};

// The panel is passed as the edit's owner and also set as its parent. Hint becomes the label's
// text, because main turns HintAsLabel on; it is read as Latin-1.
void AddEdit(TOrvelPanel *Panel, int Left, int Top, const char *Hint) {
  auto *Edit = new TEdit(Panel);
  Edit->SetParent(Panel);
  Edit->SetBounds(Left, Top, 84, 19);
  Edit->SetHint(QString::fromLatin1(Hint));
}

}  // namespace

int main(int argc, char **argv) {
  // Made before the arguments are counted: QApplication takes Qt's own options, such as -platform,
  // out of argc and argv.
  QApplication App(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Reads the palette of the style set just above, so these two calls must stay in this order.
  QApplication::setPalette(QApplication::style()->standardPalette());
  const QDir Directory(QString::fromLocal8Bit(argv[1]));

  TOrvelPanel Panel(nullptr);
  Panel.SetBounds(0, 0, 395, 172);
  Panel.SetBevelOuter(bvNone);
  Panel.Font()->SetName(QStringLiteral("MS Sans Serif"));
  Panel.Font()->SetHeight(-11);
  Panel.Font()->SetStyle({});
  Panel.Font()->SetColor(clBlack);
  Panel.SetHintAsLabel(true);
  Panel.SetHintLabelWidth(95);
  AddEdit(&Panel, 100, 17, "First Name:");
  AddEdit(&Panel, 101, 70, "Last Name:");
  AddEdit(&Panel, 101, 125, "Age:");

  // One panel serves all the images, so they differ only in the effect.
  for (const TEffectImage &Image : EffectImages) {
    Panel.SetHintLabelFont3D(Image.Effect);
    // A new QImage holds uninitialised pixels; render by default draws the widget's background
    // too, which fills them.
    QImage Picture(Panel.Handle()->size(), QImage::Format_RGB32);
    Panel.Handle()->render(&Picture);
    const QString Path = Directory.filePath(QStringLiteral("effect-%1.png").arg(QLatin1String(Image.Name)));
    // QImage does not create a missing directory, so save fails there. The first failure ends the
    // run with 1, and images already written stay.
    if (!Picture.save(Path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
      return 1;
    }
  }
  return 0;
}
