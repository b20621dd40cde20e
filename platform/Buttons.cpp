// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Buttons.h"

#include "Forms.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <iterator>

namespace {

struct TKindTraits {
  const char *Caption;
  TModalResult Result;
  QStyle::StandardPixmap Glyph;
};

// Index by TBitBtnKind.
const TKindTraits Kinds[] = {
    {"", mrNone, QStyle::StandardPixmap(-1)},
    {"OK", mrOk, QStyle::SP_DialogOkButton},
    {"Cancel", mrCancel, QStyle::SP_DialogCancelButton},
    {"&Help", mrNone, QStyle::SP_DialogHelpButton},
    {"&Yes", mrYes, QStyle::SP_DialogYesButton},
    {"&No", mrNo, QStyle::SP_DialogNoButton},
    {"&Close", mrNone, QStyle::SP_DialogCloseButton},
    {"Abort", mrAbort, QStyle::SP_DialogAbortButton},
    {"&Retry", mrRetry, QStyle::SP_DialogRetryButton},
    {"&Ignore", mrIgnore, QStyle::SP_DialogIgnoreButton},
    {"&All", mrAll, QStyle::SP_DialogYesToAllButton},
};

// A push button that paints its own glyph and caption where the layout puts them.
class TBitBtnWidget : public QPushButton {
public:
  const TBitBtn *FControl = nullptr;

protected:
  void paintEvent(QPaintEvent *) override {
    QStylePainter Painter(this);
    QStyleOptionButton Option;
    initStyleOption(&Option);
    const QString Text = Option.text;
    // The style draws the bevel and the focus frame; the label is ours.
    Option.text.clear();
    Option.icon = QIcon();
    Painter.drawControl(QStyle::CE_PushButton, Option);
    if (!FControl) return;

    const int GlyphSize = style()->pixelMetric(QStyle::PM_ButtonIconSize, &Option, this);
    const QIcon Glyph = FControl->Glyph();
    const TSize GlyphExtent = Glyph.isNull() ? TSize{} : TSize{GlyphSize, GlyphSize};
    const QSize TextSize = fontMetrics().size(Qt::TextShowMnemonic, Text);
    const TBitBtnLayout Layout = LayoutBitBtn({width(), height()}, GlyphExtent, {TextSize.width(), TextSize.height()},
                                              FControl->Margin(), FControl->Spacing());
    QPoint Shift;
    if (Option.state & (QStyle::State_Sunken | QStyle::State_On))
      Shift = {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &Option, this),
               style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &Option, this)};
    if (!Glyph.isNull())
      Painter.drawPixmap(QPoint(Layout.Glyph.X, Layout.Glyph.Y) + Shift,
                         Glyph.pixmap(QSize(GlyphSize, GlyphSize), devicePixelRatio(),
                                      isEnabled() ? QIcon::Normal : QIcon::Disabled));
    int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &Option, this)) Flags |= Qt::TextHideMnemonic;
    Painter.drawItemText(QRect(QPoint(Layout.Text.X, Layout.Text.Y) + Shift, TextSize), Flags, palette(), isEnabled(),
                         Text, QPalette::ButtonText);
  }
};

// The sizes an icon holds pixmaps for.
QList<QSize> SizesOf(const QIcon &Icon) {
  const QList<QSize> Sizes = Icon.availableSizes();
  return Sizes.isEmpty() ? QList<QSize>{QSize(16, 16), QSize(32, 32)} : Sizes;
}

// Whether every pixel of every pixmap of Icon is a grey.
bool InGreys(const QIcon &Icon) {
  for (const QSize &Size : SizesOf(Icon)) {
    const QImage Image = Icon.pixmap(Size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X) {
        // Premultiplied, so that the faint edge pixels' rounding stays small.
        const QRgb Pixel = reinterpret_cast<const QRgb *>(Image.constScanLine(Y))[X];
        if (std::max({qRed(Pixel), qGreen(Pixel), qBlue(Pixel)}) - std::min({qRed(Pixel), qGreen(Pixel), qBlue(Pixel)}) > 8)
          return false;
      }
  }
  return true;
}

// Icon's shape, as its alpha gives it, in Colour.
QIcon InColour(const QIcon &Icon, const QColor &Colour) {
  QIcon Coloured;
  for (const QSize &Size : SizesOf(Icon)) {
    QImage Image = Icon.pixmap(Size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter Painter(&Image);
    Painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    Painter.fillRect(Image.rect(), Colour);
    Painter.end();
    Coloured.addPixmap(QPixmap::fromImage(Image));
  }
  return Coloured;
}

}  // namespace

TBitBtnLayout LayoutBitBtn(TSize Client, TSize Glyph, TSize Text, int AMargin, int ASpacing) {
  // In 64 bits, and the places held to 16-bit coordinates: any margin and
  // spacing puts glyph and caption somewhere, however far off.
  qint64 Margin = AMargin, Spacing = ASpacing;
  // With only a glyph or only a caption there is nothing to space.
  if (Glyph.cx == 0 || Text.cx == 0) Spacing = 0;
  if (Margin < 0) {
    if (Spacing < 0)
      Margin = Spacing = (qint64(Client.cx) - Glyph.cx - Text.cx) / 3;
    else
      Margin = (Client.cx - Glyph.cx - Spacing - Text.cx) / 2;
  } else if (Spacing < 0) {
    Spacing = (Client.cx - Margin - Glyph.cx - Text.cx) / 2;
  }
  const auto At = [](qint64 V) { return int(std::clamp<qint64>(V, MinCoordinate, MaxCoordinate)); };
  return {{At(Margin), At((qint64(Client.cy) - Glyph.cy) / 2)}, {At(Margin + Glyph.cx + Spacing), At((qint64(Client.cy) - Text.cy) / 2)}};
}

TBitBtn::TBitBtn(TComponent *AOwner) : TButton(AOwner, new TBitBtnWidget) {
  static_cast<TBitBtnWidget *>(Handle())->FControl = this;
}

TBitBtn::~TBitBtn() {
  if (Handle()) static_cast<TBitBtnWidget *>(Handle())->FControl = nullptr;
}

void TBitBtn::SetKind(TBitBtnKind Value) {
  FKind = Value;
  if (Value != bkCustom) {
    const TKindTraits &Traits = Kinds[Value];
    SetDefault(Value == bkOK || Value == bkYes);
    SetCancel(Value == bkCancel || Value == bkNo);
    // A caption read before the kind is the stored one, and stays.
    if (!Reading() || Caption().isEmpty()) SetCaption(QString::fromLatin1(Traits.Caption));
    SetModalResult(Traits.Result);
  }
  Invalidate();
}

void TBitBtn::SetMargin(int Value) {
  FMargin = Value;
  Invalidate();
}

void TBitBtn::SetSpacing(int Value) {
  FSpacing = Value;
  Invalidate();
}

bool TBitBtn::IsCustomCaption() const { return Caption() != QString::fromLatin1(Kinds[FKind].Caption); }

QIcon TBitBtn::Glyph() const {
  if (FKind == bkCustom || !Handle()) return {};
  // One icon per kind, style and text colour for the whole program: every
  // icon the style hands out is new, and each puts its pixmaps into Qt's
  // pixmap cache again.
  struct TCached {
    QPointer<QStyle> Style;
    QRgb Text = 0;
    QIcon Icon;
  };
  static TCached Cache[std::size(Kinds)];
  TCached &Cached = Cache[FKind];
  QStyle *Style = Handle()->style();
  const QColor Text = Handle()->palette().color(QPalette::Active, QPalette::ButtonText);
  if (Cached.Style != Style || Cached.Text != Text.rgba()) {
    const QStyle::StandardPixmap Kind = Kinds[FKind].Glyph;
    const QIcon Standard = Style->standardIcon(Kind, nullptr, Handle());
    // A glyph in greys only (the style's close glyph is black) would vanish
    // on a dark face: it takes the caption's colour, as a symbolic icon does,
    // made from the pixmaps that the test asked for. A coloured glyph keeps
    // its colours, in an icon of its own that nothing has asked yet: the
    // pixmaps an icon hands out depend on what it was asked before.
    Cached = {Style, Text.rgba(),
              InGreys(Standard) ? InColour(Standard, Text) : Style->standardIcon(Kind, nullptr, Handle())};
  }
  return Cached.Icon;
}

void TBitBtn::Click() {
  if (FKind == bkClose)
    if (TForm *Form = GetParentForm(this)) return Form->Close();
  TButton::Click();
}
