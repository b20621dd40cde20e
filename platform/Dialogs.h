// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file Dialogs.h
/// Common dialogs: the font dialog.
///
/// \code
/// FontDialog1->Font()->Assign(Panel->Font());
/// if (FontDialog1->Execute()) Panel->SetFont(FontDialog1->Font());
/// \endcode

#include "Graphics.h"

namespace Dialogs {
Q_NAMESPACE_EXPORT(ORVEL_PLATFORM_EXPORT)
/// fdEffects offers underline, strike-out and text colour; fdNoFaceSel,
/// fdNoSizeSel and fdNoStyleSel open that list with nothing selected (the user
/// can still choose); fdFixedPitchOnly and fdScalableOnly (fdTrueTypeOnly
/// alike) narrow the faces; fdLimitSize applies MinFontSize and MaxFontSize.
/// The others concern fonts and devices this platform does not have, and
/// change nothing.
enum TFontDialogOption {
  fdAnsiOnly = 0x0001,
  fdTrueTypeOnly = 0x0002,
  fdEffects = 0x0004,
  fdFixedPitchOnly = 0x0008,
  fdForceFontExist = 0x0010,
  fdNoFaceSel = 0x0020,
  fdNoOEMFonts = 0x0040,
  fdNoSimulations = 0x0080,
  fdNoSizeSel = 0x0100,
  fdNoStyleSel = 0x0200,
  fdNoVectorFonts = 0x0400,
  fdShowHelp = 0x0800,
  fdWysiwyg = 0x1000,
  fdLimitSize = 0x2000,
  fdScalableOnly = 0x4000,
};
/// A set of TFontDialogOption.
Q_DECLARE_FLAGS(TFontDialogOptions, TFontDialogOption)
Q_FLAG_NS(TFontDialogOptions)
}  // namespace Dialogs
Q_DECLARE_OPERATORS_FOR_FLAGS(Dialogs::TFontDialogOptions)

using Dialogs::TFontDialogOption;
using Dialogs::TFontDialogOptions;
using enum Dialogs::TFontDialogOption;

/// A non-visual component that lets the user choose a font: face, size,
/// style and, with fdEffects, underline, strike-out and colour.
class ORVEL_PLATFORM_EXPORT TFontDialog : public TComponent {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(TFont *Font READ Font WRITE SetFont)
  Q_PROPERTY(int MinFontSize READ MinFontSize WRITE SetMinFontSize)
  Q_CLASSINFO("default MinFontSize", "0")
  Q_PROPERTY(int MaxFontSize READ MaxFontSize WRITE SetMaxFontSize)
  Q_CLASSINFO("default MaxFontSize", "0")
  Q_PROPERTY(Dialogs::TFontDialogOptions Options READ Options WRITE SetOptions)
  Q_CLASSINFO("default Options", "[fdEffects]")
  ///@}
public:
  /// A dialog component that AOwner owns.
  Q_INVOKABLE explicit TFontDialog(TComponent *AOwner);

  /// What the dialog opens with and, once accepted, what the user chose.
  TFont *Font() const { return FFont; }
  /// Sets Font().
  void SetFont(const TFont *Value) { FFont->Assign(Value); }
  /// Point sizes the size list keeps to under fdLimitSize; 0 for no bound.
  int MinFontSize() const { return FMinFontSize; }
  /// Sets MinFontSize().
  void SetMinFontSize(int Value) { FMinFontSize = Value; }
  /// The largest point size under fdLimitSize; 0 for no bound.
  int MaxFontSize() const { return FMaxFontSize; }
  /// Sets MaxFontSize().
  void SetMaxFontSize(int Value) { FMaxFontSize = Value; }
  /// What the dialog offers (see TFontDialogOption).
  TFontDialogOptions Options() const { return FOptions; }
  /// Sets Options().
  void SetOptions(TFontDialogOptions Value) { FOptions = Value; }

  /// Shows the dialog modally. True when the user accepted; Font then holds the
  /// choice. False when cancelled, Font unchanged.
  bool Execute();

private:
  TFont *FFont;
  int FMinFontSize = 0;
  int FMaxFontSize = 0;
  TFontDialogOptions FOptions = fdEffects;
};
