// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file Graphics.h
/// Colours, fonts, brushes, pictures and the canvas controls paint on.

#include "Classes.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStaticText>
#include <QImage>
#include <QRegion>

#include <memory>
#include <optional>
#include <vector>

class QColor;
class QPalette;
class QPainter;
class TOrvelPanel;
namespace OrvelEngine {
class TextPainter;
}

namespace Graphics {
Q_NAMESPACE_EXPORT(ORVEL_PLATFORM_EXPORT)

/// RGB as 0x00BBGGRR; negative values name system colours, -(index + 1).
enum TColor : qint32 {
  clScrollBar = -1,
  clBackground = -2,
  clActiveCaption = -3,
  clInactiveCaption = -4,
  clMenu = -5,
  clWindow = -6,
  clWindowFrame = -7,
  clMenuText = -8,
  clWindowText = -9,
  clCaptionText = -10,
  clActiveBorder = -11,
  clInactiveBorder = -12,
  clAppWorkSpace = -13,
  clHighlight = -14,
  clHighlightText = -15,
  clBtnFace = -16,
  clBtnShadow = -17,
  clGrayText = -18,
  clBtnText = -19,
  clInactiveCaptionText = -20,
  clBtnHighlight = -21,
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,
};
Q_ENUM_NS(TColor)

/// Whether a brush fills (bsSolid) or leaves what is below (bsClear).
enum TBrushStyle { bsSolid, bsClear };
Q_ENUM_NS(TBrushStyle)

/// A font style.
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
/// A set of TFontStyle.
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

/// Horizontal alignment of a text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

}  // namespace Graphics
Q_DECLARE_OPERATORS_FOR_FLAGS(Graphics::TFontStyles)

using Graphics::TAlignment;
using Graphics::TBrushStyle;
using Graphics::TColor;
using Graphics::TFontStyle;
using Graphics::TFontStyles;
using enum Graphics::TColor;
using enum Graphics::TBrushStyle;
using enum Graphics::TFontStyle;
using enum Graphics::TAlignment;

/// The colour of those red, green and blue parts, 0 to 255.
inline TColor RGB(int R, int G, int B) { return TColor((R & 0xFF) | (G & 0xFF) << 8 | (B & 0xFF) << 16); }
/// A system colour resolved from the application's palette; RGB values pass through.
/// The 3D colours clBtnFace, clBtnHighlight and clBtnShadow resolve as a set, so
/// raised things never look sunken: the light edge is always lighter than the
/// face and the shade darker, each at least 1.4:1 from it (contrast as WCAG
/// measures it). The theme's colours are kept where they do that, its two edge
/// colours swapped where it has them the wrong way round; an edge that does not
/// stand out is made from the face, 1.5:1 from it toward white or black; and a
/// face too near white or black for any edge to show is toned toward mid-grey
/// just far enough to leave 1.4:1 of room.
ORVEL_PLATFORM_EXPORT TColor ColorToRGB(TColor Color);
/// The same against a given palette (a widget's own).
ORVEL_PLATFORM_EXPORT TColor ColorToRGB(TColor Color, const QPalette &Palette);
/// The Qt colour of Color, system colours resolved.
ORVEL_PLATFORM_EXPORT QColor ToQColor(TColor Color);
/// The RGB colour of a Qt colour.
ORVEL_PLATFORM_EXPORT TColor FromQColor(const QColor &Color);

/// A font: face name, height, style and colour, and the Qt font drawn with.
class ORVEL_PLATFORM_EXPORT TFont : public TPersistent {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(QString Name READ Name WRITE SetName)
  Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
  Q_PROPERTY(Graphics::TFontStyles Style READ Style WRITE SetStyle)
  ///@}
public:
  /// The default font.
  explicit TFont(QObject *Parent = nullptr);

  /// The text colour.
  TColor Color() const { return FColor; }
  /// Sets Color().
  void SetColor(TColor Value);
  /// Negative: the character height in pixels; positive: the cell height.
  int Height() const { return FHeight; }
  /// Sets Height().
  void SetHeight(int Value);
  /// The face name.
  QString Name() const { return FName; }
  /// Sets Name().
  void SetName(const QString &Value);
  /// Whole points at 96 pixels per inch.
  int Size() const;
  /// Sets Size().
  void SetSize(int Value);
  /// Bold, italic, underline and strike-out.
  TFontStyles Style() const { return FStyle; }
  /// Sets Style().
  void SetStyle(TFontStyles Value);

  /// Copies Source's name, height, style and colour.
  void Assign(const TFont *Source);
  /// Takes a Qt font as it stands (a widget's own, say): Handle() is then that
  /// font, and Name, Height and Style describe it.
  void Assign(const QFont &Source);
  /// The Qt font this one draws with; old face names map to fonts the desktop has.
  const QFont &Handle() const;

Q_SIGNALS:
  /// After every change of the font.
  void Changed();

private:
  void Change();

  TColor FColor = clWindowText;
  int FHeight = -11;
  QString FName = QStringLiteral("MS Sans Serif");
  TFontStyles FStyle;
  mutable QFont FHandle;
  mutable bool FHandleValid = false;
};

/// How areas are filled: a colour, or not at all.
class ORVEL_PLATFORM_EXPORT TBrush : public TPersistent {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Graphics::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(Graphics::TBrushStyle Style READ Style WRITE SetStyle)
  ///@}
public:
  /// A solid white brush.
  explicit TBrush(QObject *Parent = nullptr) : TPersistent(Parent) {}
  /// The fill colour.
  TColor Color() const { return FColor; }
  /// Giving a clear brush a colour makes it solid again.
  void SetColor(TColor Value);
  /// Solid or clear.
  TBrushStyle Style() const { return FStyle; }
  /// Sets Style().
  void SetStyle(TBrushStyle Value) { FStyle = Value; }

private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

/// An image kept as the bytes of an image file (BMP, PNG), stored as "Picture.Data".
class ORVEL_PLATFORM_EXPORT TPicture : public TPersistent {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
  Q_CLASSINFO("default Data", "{}")
  ///@}
public:
  /// An empty picture.
  explicit TPicture(QObject *Parent = nullptr) : TPersistent(Parent) {}
  /// The image file's bytes.
  QByteArray Data() const { return FData; }
  /// Bytes that are no image leave an empty picture.
  void SetData(const QByteArray &Value);
  /// The image; null when empty.
  const QImage &Image() const { return FImage; }
  /// The image's width in pixels.
  int Width() const { return FImage.width(); }
  /// The image's height in pixels.
  int Height() const { return FImage.height(); }

Q_SIGNALS:
  /// After every change of the picture.
  void Changed();

private:
  QByteArray FData;
  QImage FImage;
};

/// A text as read with its mnemonic marks left out: '&' marks the next
/// character, "&&" is one '&'.
ORVEL_PLATFORM_EXPORT QString WithoutMnemonics(const QString &Text);

/// Draws on whatever QPainter is bound to it; outside a paint it only measures.
class ORVEL_PLATFORM_EXPORT TCanvas : public TPersistent {
  Q_OBJECT
public:
  /// A canvas bound to no painter.
  explicit TCanvas(QObject *Parent = nullptr);
  ~TCanvas() override;

  /// The font texts are drawn in.
  TFont *Font() const { return FFont; }
  /// What FillRect() and opaque texts fill with.
  TBrush *Brush() const { return FBrush; }

  /// The size of one line of Text in Font().
  TSize TextExtent(const QString &Text) const;
  /// TextExtent()'s width.
  int TextWidth(const QString &Text) const { return TextExtent(Text).cx; }
  /// TextExtent()'s height.
  int TextHeight(const QString &Text) const { return TextExtent(Text).cy; }
  /// Text with its top-left cell at (X, Y) in the font colour, clipped to Rect;
  /// with a solid brush Rect is filled first, with a clear one only glyphs are drawn.
  void TextRect(const TRect &Rect, int X, int Y, const QString &Text);
  /// The same laid out by Qt's text flags (Qt::TextSingleLine or line breaks,
  /// Qt::TextShowMnemonic or Qt::TextHideMnemonic, a horizontal alignment):
  /// TextExtent gives the size of all its lines, mnemonic marks left out;
  /// TextRect draws the lines into Block, its first line's top at the block's,
  /// each aligned there by Flags.
  TSize TextExtent(const QString &Text, int Flags) const;
  /// Draws Text as TextExtent(Text, Flags) lays it out, clipped to Rect.
  void TextRect(const TRect &Rect, const TRect &Block, const QString &Text, int Flags);
  /// Whether Text holds a line break and whether it holds a '&': a long text
  /// is read for them once and remembered with it, so that a paint asking
  /// again costs nothing like the text's length.
  struct TTextMarks {
    ///@{
    /// Whether the text holds a line break, and a '&'.
    bool LineBreak = false, Ampersand = false;
    ///@}
  };
  /// The marks of Text (see TTextMarks).
  TTextMarks Marks(const QString &Text) const;
  /// One line cut to Width with "…" at its end, mnemonic marks kept.
  QString ElidedText(const QString &Text, int Width) const;
  /// One line of text placed horizontally in Rect by Alignment, transparent, clipped to Rect.
  void DrawText(const TRect &Rect, const QString &Text, TAlignment Alignment);
  /// Fills Rect with Brush().
  void FillRect(const TRect &Rect);
  /// Width rings, top-left edges in TopColor and bottom-right in BottomColor;
  /// Rect shrinks by Width on every side.
  void Frame3D(TRect &Rect, TColor TopColor, TColor BottomColor, int Width);

  /// Used by the control that owns the canvas for the duration of one paint;
  /// Region is the part of the control the paint is for (empty: all of it).
  void BeginPaint(QPainter *Painter, const QRegion &Region = QRegion());
  /// Unbinds the painter.
  void EndPaint();
  /// The painter bound now, or nullptr.
  QPainter *Painter() const;
  /// What the current paint is for: its bounding rectangle, and whether a
  /// rectangle meets it at all. Outputs that do not are skipped.
  TRect ClipRect() const;
  /// True when Rect meets what the paint is for.
  bool RectVisible(const TRect &Rect) const;
  /// The part itself, in the control's coordinates; empty when not known.
  const QRegion &PaintRegion() const;

  /// How many texts the canvas remembers the width and layout of (a panel:
  /// about as many as it has children, at most what a screen shows); fewer
  /// than it holds drops them.
  void SetTextCacheLimit(int Entries);
  /// What the remembered texts are reckoned to take, in bytes.
  qint64 TextCacheBytes() const;

private:
  friend class TOrvelPanel;
  // The label engine's text painter, in the canvas font: all text is
  // measured and drawn by it, so both panel faces draw text alike.
  OrvelEngine::TextPainter &Text() const;
  // A colour as drawn, system colours resolved once per paint.
  QColor Resolved(TColor Color);
  // The brush's colour when it is solid.
  std::optional<QColor> TextFill();
  TFont *FFont;
  TBrush *FBrush;
  const std::unique_ptr<OrvelEngine::TextPainter> FText;
  struct TResolvedColor {
    TColor Color;
    QColor Shown;
  };
  std::vector<TResolvedColor> FResolved;  // this paint's system colours
};
