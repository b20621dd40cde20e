// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file Buttons.h
/// Bitmap buttons: push buttons with a glyph left of the caption. A Kind other
/// than bkCustom brings the style's standard glyph, a caption, a modal result
/// and the default or cancel role, as a dialog's buttons need them.
///
/// \code
/// auto *Close = new TBitBtn(Form);
/// Close->SetParent(Form);
/// Close->SetKind(bkClose);      // "&Close", closes the form
/// Close->SetMargin(2);          // the glyph 2 pixels from the left edge
/// \endcode

#include "StdCtrls.h"

#include <QIcon>

namespace Buttons {
Q_NAMESPACE_EXPORT(ORVEL_PLATFORM_EXPORT)
/// What a bitmap button is for: its glyph, caption, modal result and role (bkCustom: none).
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
Q_ENUM_NS(TBitBtnKind)
}  // namespace Buttons

using Buttons::TBitBtnKind;
using enum Buttons::TBitBtnKind;

/// Where a bitmap button puts its glyph and its caption, as top-left corners in
/// a client area of size Client. Margin: from the left edge to the glyph, or -1
/// to centre glyph and caption together. Spacing: from the glyph to the
/// caption, or -1 to centre the caption in the room right of the glyph (with
/// Margin -1 too, margin and spacing share the room equally). Both are
/// centred vertically.
struct TBitBtnLayout {
  ///@{
  /// The top-left corners of the glyph and of the caption.
  TPoint Glyph, Text;
  ///@}
};
/// Lays out a glyph of size Glyph and a caption of size Text, as TBitBtnLayout says.
ORVEL_PLATFORM_EXPORT TBitBtnLayout LayoutBitBtn(TSize Client, TSize Glyph, TSize Text, int Margin, int Spacing);

class ORVEL_PLATFORM_EXPORT TBitBtn : public TButton {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(Buttons::TBitBtnKind Kind READ Kind WRITE SetKind)
  Q_CLASSINFO("default Kind", "bkCustom")
  Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
  Q_CLASSINFO("default Margin", "-1")
  Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
  Q_CLASSINFO("default Spacing", "4")
  // What a kind sets is stored only where it differs from the kind's own.
  Q_CLASSINFO("stored Cancel", "IsCustom")
  Q_CLASSINFO("stored Caption", "IsCustomCaption")
  Q_CLASSINFO("stored Default", "IsCustom")
  Q_CLASSINFO("stored ModalResult", "IsCustom")
  Q_PROPERTY(bool IsCustom READ IsCustom STORED false)
  Q_PROPERTY(bool IsCustomCaption READ IsCustomCaption STORED false)
  ///@}
public:
  Q_INVOKABLE explicit TBitBtn(TComponent *AOwner);
  ~TBitBtn() override;

  /// bkOK and bkYes make the default button, bkCancel and bkNo the cancel
  /// button; bkClose closes the form instead of running OnClick.
  TBitBtnKind Kind() const { return FKind; }
  void SetKind(TBitBtnKind Value);
  int Margin() const { return FMargin; }
  void SetMargin(int Value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value);
  bool IsCustom() const { return FKind == bkCustom; }
  bool IsCustomCaption() const;

  /// The glyph the button shows: the style's standard one for its kind, in
  /// the button's text colour where the style's is in greys only.
  QIcon Glyph() const;

  void Click() override;

private:
  TBitBtnKind FKind = bkCustom;
  int FMargin = -1;
  int FSpacing = 4;
};
